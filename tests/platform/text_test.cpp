/*
 * Checks the conversions between UTF-8, UTF-16 and the ANSI code page, the bounded copy, and the
 * change to upper case.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/letter_case.h"

namespace vq::platform {
namespace {

TEST(Text, ConvertsEveryLengthOfUtf8) {
    // One character each of one, two, three and four bytes; the last becomes a surrogate pair in
    // UTF-16.
    const std::string narrow = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    const std::u16string wide = u"a\u00E9\u20AC\U0001F600";
    EXPECT_EQ(Utf8ToUtf16(narrow), wide);
    EXPECT_EQ(Utf16ToUtf8(wide), narrow);
}

// Each bad sequence has to give a single replacement character, and the z after it must not be
// swallowed.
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
    // Four units hold three letters and the terminator.
    EXPECT_EQ(CopyTruncated(buffer, u"abcdef"), 3U);
    EXPECT_EQ(ViewOf(buffer), u"abc");
}

TEST(Text, UppersLettersBeyondAscii) {
    EXPECT_EQ(Uppered(u"cr\u00E8me \u00F1\u0153 \u03B1\u03B2 \u0436\u0443\u043A 7_z"),
              u"CR\u00C8ME \u00D1\u0152 \u0391\u0392 \u0416\u0423\u041A 7_Z");
    // The ASCII version leaves the accented letter alone.
    EXPECT_EQ(AsciiUppered(u"cr\u00E8me"), u"CR\u00E8ME");
}

}  // namespace
}  // namespace vq::platform
