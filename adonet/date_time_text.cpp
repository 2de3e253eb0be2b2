/*
 * Converts HostDateTime values to text and back. The record counts years from kBaseYear and months
 * from 0, so writing adds what parsing subtracts. Parsing cuts one field after another off the
 * front of a view, and what is left after the last separator is the final field. The fields gather
 * in a local record, which replaces the caller's only when the text is well formed.
 */
#include "adonet/date_time_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using platform::NumberText;

constexpr std::size_t kYearDigits = 4;
constexpr std::size_t kMicrosecondDigits = 6;

// Padded(7, 6) gives "000007". A longer number stays whole, and a negative one is left alone
// because zeros would land before its sign.
std::u16string Padded(std::int64_t number, std::size_t digits) {
    std::u16string text = NumberText(number);
    if (number >= 0 && text.size() < digits) text.insert(0, digits - text.size(), u'0');
    return text;
}

// Takes what stands before the first separator off the text, and the separator with it.
std::optional<std::u16string_view> TakePart(std::u16string_view& text, char16_t separator) {
    const std::size_t end = text.find(separator);
    if (end == text.npos) return std::nullopt;
    const std::u16string_view part = text.substr(0, end);
    text.remove_prefix(end + 1);
    return part;
}

std::uint8_t ByteOf(std::u16string_view part) {
    return static_cast<std::uint8_t>(LeadingInteger(part));
}

// The digits are a decimal fraction, so resizing both pads and cuts on the right: "5" becomes
// "500000", and "0000071" becomes "000007", which is 7.
std::uint32_t MicrosecondsOf(std::u16string_view fraction) {
    std::u16string digits(fraction.begin(), std::ranges::find_if_not(fraction, platform::IsAsciiDigit));
    digits.resize(kMicrosecondDigits, u'0');
    return static_cast<std::uint32_t>(LeadingInteger(digits));
}

bool ParseDateText(HostDateTime& value, std::u16string_view text) {
    const auto year = TakePart(text, u'-');
    const auto month = TakePart(text, u'-');
    if (!year || !month) return false;
    const auto fullYear = static_cast<std::int16_t>(LeadingInteger(*year));
    value.year = static_cast<std::int16_t>(fullYear - HostDateTime::kBaseYear);
    value.month = static_cast<std::uint8_t>(ByteOf(*month) - 1);
    value.day = ByteOf(text);
    return true;
}

bool ParseTimeText(HostDateTime& value, std::u16string_view text) {
    const auto hour = TakePart(text, u':');
    const auto minute = TakePart(text, u':');
    if (!hour || !minute) return false;
    value.hour = ByteOf(*hour);
    value.minute = ByteOf(*minute);
    // For "10:2:3.000007" the text is still "3.000007" here, and its leading integer is the
    // second. The next step removes that part and leaves the fraction, if there is one.
    value.second = ByteOf(text);
    if (TakePart(text, u'.')) value.microsecond = MicrosecondsOf(text);
    return true;
}

}  // namespace

// Only the month's width varies: month 0 and day 5 of 2024 give "2024-1-5", or "2024-01-5" with
// two month digits.
std::u16string DateText(const HostDateTime& value, std::size_t monthDigits) {
    return Padded(value.year + HostDateTime::kBaseYear, kYearDigits) + u'-' +
           Padded(value.month + 1, monthDigits) + u'-' + NumberText(value.day);
}

// The fraction needs its leading zeros: 7 microseconds written as ".7" would read back as 700000.
std::u16string TimeText(const HostDateTime& value) {
    return NumberText(value.hour) + u':' + NumberText(value.minute) + u':' + NumberText(value.second) + u'.' +
           Padded(value.microsecond, kMicrosecondDigits);
}

std::u16string DateTimeText(const HostDateTime& value, HostColumnType type) {
    if (type == HostColumnType::Date) return DateText(value);
    if (type == HostColumnType::Time) return TimeText(value);
    return DateText(value) + u' ' + TimeText(value);
}

bool ParseDateTimeText(HostDateTime& value, std::u16string_view text, HostColumnType type) {
    // The markers stay in whichever half the type leaves out. The reserved field is carried over
    // because success overwrites the whole record.
    HostDateTime parsed{
        .year = HostDateTime::kNoDate, .hour = HostDateTime::kNoTime, .reserved = value.reserved};
    bool wellFormed = false;
    if (type == HostColumnType::Date) {
        wellFormed = ParseDateText(parsed, text);
    } else if (type == HostColumnType::Time) {
        wellFormed = ParseTimeText(parsed, text);
    } else if (const auto date = TakePart(text, u' ')) {
        wellFormed = ParseDateText(parsed, *date) && ParseTimeText(parsed, text);
    }
    if (wellFormed) value = parsed;
    return wellFormed;
}

}  // namespace vq::ado
