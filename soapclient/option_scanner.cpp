/*
 * Splits an option text into names and values, taking each piece off the front of the caller's
 * view. A caller alternates ScanOptionName and ScanOptionValue until the first reports the end of
 * the text.
 */
#include "soapclient/option_scanner.h"

#include "platform/text.h"
#include "soapclient/text_split.h"

namespace vq::soap {
namespace {

using platform::IsAsciiDigit;
using platform::IsAsciiLetter;

bool IsNameCharacter(char16_t c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u'_';
}

void SkipSpace(std::u16string_view& text) {
    TakeWhile(text, platform::IsAsciiSpace);
}

// A separator promises more, so it may not be the last character.
bool TakeSeparator(std::u16string_view& text, std::u16string_view separator) {
    // The character is taken even when it is not the separator, so after an error the text cannot
    // be scanned again from the same point.
    return Take(text, 1) == separator && !text.empty();
}

OptionValue TakeValue(std::u16string_view& text, std::u16string& value) {
    if (text.starts_with(u'"') || text.starts_with(u'\'')) {
        // Only the quote that opened the value closes it, so the other kind may stand inside:
        // 'a"b' gives a"b.
        const TextSplit quoted = SplitAt(text.substr(1), text.substr(0, 1));
        value = quoted.before;
        text = quoted.after;
        return quoted.found ? OptionValue::Quoted : OptionValue::Error;
    }
    // Takes only the leading digits; for 30s the value is 30, and the s left over makes
    // ScanOptionValue report an error, as it is no comma.
    value = TakeWhile(text, IsAsciiDigit);
    if (!value.empty()) return OptionValue::Digits;
    value = TakeWhile(text, IsAsciiLetter);
    return value.empty() ? OptionValue::Error : OptionValue::Word;
}

}  // namespace

OptionName ScanOptionName(std::u16string_view& text, std::u16string& name) {
    SkipSpace(text);
    if (text.empty()) return OptionName::EndOfText;
    name = platform::AsciiLowered(TakeWhile(text, IsNameCharacter));
    SkipSpace(text);
    return !name.empty() && TakeSeparator(text, u"=") ? OptionName::Found : OptionName::Error;
}

OptionValue ScanOptionValue(std::u16string_view& text, std::u16string& value) {
    SkipSpace(text);
    const OptionValue kind = TakeValue(text, value);
    SkipSpace(text);
    return text.empty() || TakeSeparator(text, u",") ? kind : OptionValue::Error;
}

}  // namespace vq::soap
