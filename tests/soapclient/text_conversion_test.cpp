#include "soapclient/text_conversion.h"

#include <gtest/gtest.h>

namespace vq::soap {
namespace {

TEST(TextConversion, EveryLengthOfFormMakesTheRoundTrip) {
    const std::pair<std::u16string, std::string> texts[] = {
        {u"", ""},
        {u"abc\x7F", "abc\x7F"},
        {u"\u0080\u00E9\u07FF", "\xC2\x80\xC3\xA9\xDF\xBF"},
        {u"\u0800\u20AC\uFFFF", "\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF"},
        {u"\U00010000\U0001F600\U0010FFFF", "\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
        {u"\xDE00\xD83D", "\xED\xB8\x80\xED\xA0\xBD"},  // halves in the wrong order are no pair
    };
    for (const auto& [wide, utf8] : texts) {
        EXPECT_EQ(WideToUtf8String(wide), utf8);
        EXPECT_EQ(Utf8ToWideString(utf8), wide) << utf8;
    }
}

TEST(TextConversion, OddUtf8IsReadWithoutLeavingTheText) {
    const std::pair<std::string, std::u16string> texts[] = {
        {"\xED\xA0\xBD\xED\xB8\x80", u"\U0001F600"},
        {"x\x80y\xFEz\xFF", u"x\uFFFDy\uFFFDz\uFFFD"},
        {"x\xE2\x82", u"x\uFFFD\uFFFD"},
        {"\xF8\x88\x80\x80\x80x", u"\uFFFDx"},
    };
    for (const auto& [utf8, wide] : texts) EXPECT_EQ(Utf8ToWideString(utf8), wide) << utf8;
}

TEST(TextConversion, CodePointsBeyondUnicodeHaveLongerForms) {
    const std::pair<char32_t, std::string_view> forms[] = {{0x200000, "\xF8\x88\x80\x80\x80"},
                                                           {0x7FFFFFFF, "\xFD\xBF\xBF\xBF\xBF\xBF"}};
    for (auto [codePoint, form] : forms) {
        char bytes[kMaxUtf8FormLength];
        char* end = bytes;
        Utf8EncodeCodePoint(end, codePoint);
        EXPECT_EQ(std::string_view(bytes, end), form);

        char32_t decoded = 0;
        EXPECT_TRUE(Utf8DecodeCodePoint(decoded, form));
        EXPECT_EQ(decoded, codePoint);
    }
}

TEST(TextConversion, NullTextsAndTextsWithoutAnAnsiForm) {
    const char16_t* const noWide = nullptr;
    const char* const noNarrow = nullptr;
    EXPECT_EQ(WideToUtf8String(noWide), "");
    EXPECT_EQ(Utf8ToWideString(noNarrow), u"");
    EXPECT_FALSE(WideToUtf8(noWide) || Utf8ToWide(noNarrow) || WideToAnsi(noWide) || AnsiToWide(noNarrow));

    EXPECT_EQ(WideToAnsi(u"soap.log"), "soap.log");
    EXPECT_EQ(AnsiToWide("soap.log"), u"soap.log");
    EXPECT_EQ(WideToAnsi(u"soap\xD800.log"), std::nullopt);
}

}  // namespace
}  // namespace vq::soap
