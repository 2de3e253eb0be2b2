// Strings, blobs, dates, times and decimals.
#include <algorithm>
#include <tuple>

#include "platform/text.h"
#include "standins/runtime/session.h"

namespace vq::standin {
namespace {

constexpr std::string_view kDecimalText = "a decimal's text";

// The number without white space and "+"; none when the text is no decimal number.
std::optional<Decimal> ParseDecimal(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    text = text.substr(0, text.find_last_not_of(kSpace) + 1);
    if (text.starts_with('+')) text.remove_prefix(1);

    std::string digits(text.substr(text.starts_with('-') ? 1 : 0));
    if (const std::size_t point = digits.find('.'); point != std::string::npos) digits.erase(point, 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return Decimal{std::string(text)};
}

}  // namespace

template <typename Stored>
HostResult Session::Assign(const void* handle, Stored value) {
    auto* target = books_.Resolve<Stored>(handle);
    if (target == nullptr) return HostResult::InvalidArgument;
    *target = std::move(value);
    return HostResult::Ok;
}

template <typename Stored>
Stored Session::Contents(const void* handle) {
    const auto* value = books_.Resolve<Stored>(handle);
    return value != nullptr ? *value : Stored{};
}

HostString Session::MakeString(const char16_t* text) {
    return books_.ToRaw<HostString, std::u16string>(books_.NewText(text).value_or(kNull));
}

const char16_t* Session::StringText(HostString string) {
    const auto* text = string != nullptr ? books_.Resolve<std::u16string>(string) : nullptr;
    return text != nullptr ? text->c_str() : nullptr;
}

HostBlob Session::MakeBlob(const void* bytes, std::int32_t length) {
    const auto* first = static_cast<const char*>(bytes);
    return Make<HostBlob>(Blob{std::string(first, first + length)});
}

std::int32_t Session::BlobLength(HostBlob blob) {
    const auto* resolved = books_.Resolve<Blob>(blob);
    return resolved != nullptr ? static_cast<std::int32_t>(resolved->bytes.size()) : 0;
}

const void* Session::BlobBytes(HostBlob blob) {
    const auto* resolved = books_.Resolve<Blob>(blob);
    return resolved != nullptr ? resolved->bytes.data() : nullptr;
}

HostDate Session::MakeDate() {
    return Make<HostDate>(Date{});
}

HostTime Session::MakeTime() {
    return Make<HostTime>(Time{});
}

HostDateTime Session::MakeDateTime() {
    return Make<HostDateTime>(DateTime{});
}

HostResult Session::AssignDate(HostDate date, std::int16_t year, std::int16_t month, std::int16_t day) {
    return Assign(date, Date{year, month, day});
}

HostResult Session::AssignTime(HostTime time, std::int16_t hour, std::int16_t minute, double seconds) {
    return Assign(time, Time{hour, minute, seconds});
}

HostResult Session::AssignDateTime(HostDateTime dateTime, std::int16_t year, std::int16_t month,
                                   std::int16_t day, std::int16_t hour, std::int16_t minute, double seconds) {
    return Assign(dateTime, DateTime{{year, month, day}, {hour, minute, seconds}});
}

void Session::DateParts(HostDate date, std::int16_t* year, std::int16_t* month, std::int16_t* day) {
    const auto parts = Contents<Date>(date);
    std::tie(*year, *month, *day) = std::tie(parts.year, parts.month, parts.day);
}

void Session::TimeParts(HostTime time, std::int16_t* hour, std::int16_t* minute, double* seconds) {
    const auto parts = Contents<Time>(time);
    std::tie(*hour, *minute, *seconds) = std::tie(parts.hour, parts.minute, parts.seconds);
}

void Session::DateTimeParts(HostDateTime dateTime, std::int16_t* year, std::int16_t* month, std::int16_t* day,
                            std::int16_t* hour, std::int16_t* minute, double* seconds) {
    const auto [date, time] = Contents<DateTime>(dateTime);
    std::tie(*year, *month, *day) = std::tie(date.year, date.month, date.day);
    std::tie(*hour, *minute, *seconds) = std::tie(time.hour, time.minute, time.seconds);
}

HostDecimal Session::MakeDecimal() {
    return Make<HostDecimal>(Decimal{});
}

HostResult Session::AssignDecimalText(HostDecimal decimal, const char16_t* text) {
    std::optional<Decimal> number = ParseDecimal(platform::Utf16ToUtf8(text));
    return number ? Assign(decimal, std::move(*number)) : HostResult::InvalidArgument;
}

const char16_t* Session::DecimalText(HostDecimal decimal) {
    if (!books_.Allocate()) return nullptr;
    auto text = std::make_shared<std::u16string>(platform::Utf8ToUtf16(Contents<Decimal>(decimal).text));
    books_.Lend(text->c_str(), kDecimalText, text);
    return text->c_str();
}

void Session::FreeDecimalText(const char16_t* text) {
    books_.TakeBack(text, kDecimalText);
}

}  // namespace vq::standin
