#include "platform/text.h"

#include <gtest/gtest.h>

namespace vq::platform {
namespace {

TEST(Text, ConvertsEveryLengthOfUtf8) {
    const std::string narrow = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    const std::u16string wide = u"a\u00E9\u20AC\U0001F600";
    EXPECT_EQ(Utf8ToUtf16(narrow), wide);
    EXPECT_EQ(Utf16ToUtf8(wide), narrow);
}

TEST(Text, ReplacesIllFormedInput) {
    // A stray continuation, an overlong form, a cut form, a surrogate, a value above U+10FFFF.
    for (const std::string bad : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_EQ(Utf8ToUtf16(bad + "z"), u"\uFFFDz");
    EXPECT_EQ(Utf16ToUtf8(u"\xD83Dz"), "\xEF\xBF\xBDz");
}

TEST(Text, SurvivesTheAnsiCodePage) {
    EXPECT_EQ(AnsiToUtf16(Utf16ToAnsi(u"caf\u00E9.log")), u"caf\u00E9.log");
    EXPECT_EQ(Utf16ToAnsi(u""), "");
}

TEST(Text, CopyLeavesRoomForTheTerminator) {
    char16_t buffer[4];
    EXPECT_EQ(CopyTruncated(buffer, u"abcdef"), 3U);
    EXPECT_EQ(ViewOf(buffer), u"abc");
}

}  // namespace
}  // namespace vq::platform
