// A format is made of runs of the letters y, m, d, h, s and f (the fraction of a second), where m after h
// means minutes. A backslash makes the next character literal, as single quotes do the text between them.
// Anything else stands for itself.
#include <string>

#include "sdk/db_values.h"
#include "sdk/shared_services.h"
#include "standins/vqshr/request_error.h"

namespace vq {
namespace {

enum FormatError : std::int32_t { kNoError, kEmptyFormat, kFormatTooLong, kUnclosedLiteral };

std::u16string Padded(unsigned number, std::size_t width) {
    std::u16string digits = platform::NumberText(number);
    // Pads but never cuts: 2024 at width 3 stays "2024". The min keeps the unsigned subtraction
    // from wrapping when the number is longer than the width.
    return digits.insert(0, width - std::min(width, digits.size()), u'0');
}

std::u16string FieldText(char16_t letter, std::size_t width, bool afterHour, const HostDateTime& value) {
    constexpr std::size_t kFractionDigits = 6;
    const unsigned year = value.year + HostDateTime::kBaseYear;
    switch (letter) {
    // 2024 gives "24" for yy and "2024" for yyy or yyyy.
    case u'y': return Padded(width <= 2 ? year % 100 : year, width);
    // The month is stored from 0, the minute as it reads.
    case u'm': return Padded(afterHour ? value.minute : value.month + 1, width);
    case u'd': return Padded(value.day, width);
    case u'h': return Padded(value.hour, width);
    case u's': return Padded(value.second, width);
    // Padding to six digits comes first, so that cutting leaves the leading ones: 5000
    // microseconds are "005000", and fff gives "005". The rest is cut off, not rounded.
    case u'f': return Padded(value.microsecond, kFractionDigits).substr(0, width);
    default: return {};
    }
}

FormatError Render(std::u16string_view format, const HostDateTime& value, std::u16string& out) {
    // Literals and separators leave this alone, so in "hh:mm" the m still follows an h. After that
    // m it is no longer h, and another m means the month.
    char16_t previousField = 0;
    for (std::size_t at = 0; at < format.size();) {
        const char16_t letter = platform::AsciiLower(format[at]);
        if (letter == u'\\') {
            if (at + 1 == format.size()) return kUnclosedLiteral;
            out += format[at + 1];
            at += 2;
        } else if (letter == u'\'') {
            // A quoted literal has no escape inside it, and two quotes in a row add nothing.
            const std::size_t close = format.find(u'\'', at + 1);
            if (close == format.npos) return kUnclosedLiteral;
            out += format.substr(at + 1, close - at - 1);
            at = close + 1;
        } else if (std::u16string_view(u"ymdhsf").find(letter) != format.npos) {
            // The run is measured in the letter's own case, so "MM" is one field of width 2, but
            // "Mm" is two of width 1.
            const std::size_t runEnd = std::min(format.find_first_not_of(format[at], at), format.size());
            out += FieldText(letter, runEnd - at, previousField == u'h', value);
            previousField = letter;
            at = runEnd;
        } else {
            out += format[at++];
        }
    }
    return kNoError;
}

}  // namespace

VQ_EXPORT std::int32_t VQ_CALL HostCompileDateTimeFormat(CompiledDateTimeFormat* out, const char16_t* text,
                                                         std::int32_t capacity) {
    const std::u16string_view format = platform::ViewOf(text);
    if (format.empty()) return kEmptyFormat;
    // A length equal to the capacity is refused too, because Render later reads the stored format
    // up to its terminator, which needs a unit of its own.
    if (std::ssize(format) >= std::min(capacity, kDateTimeTextCapacity)) return kFormatTooLong;
    platform::CopyTruncated(out->units, format);
    std::u16string trial;
    // A trial run on a zero value finds an unclosed literal now. Render's errors depend on the
    // format alone, so a format that passes here cannot fail for another date.
    return Render(format, {}, trial);
}

// Render's result is not looked at, so the format must have come through HostCompileDateTimeFormat
// without an error. A text beyond the capacity is cut.
VQ_EXPORT void VQ_CALL HostFormatDateTime(char16_t* out, std::int32_t capacity,
                                          const CompiledDateTimeFormat* format, const HostDateTime* value,
                                          std::int32_t /*reserved*/) {
    std::u16string text;
    Render(format->units, *value, text);
    platform::CopyTruncated({out, out + capacity}, text);
}

// Call this only with an error: every code but the first two, kNoError included, is reported as an
// unclosed literal.
VQ_EXPORT void VQ_CALL HostSetFormatError(DbRequest* request, std::int32_t error) {
    standin::FailRequest(request, error == kEmptyFormat     ? u"The date-time format is empty."
                                  : error == kFormatTooLong ? u"The date-time format is too long."
                                                            : u"The date-time format ends inside a literal.");
}

}  // namespace vq
