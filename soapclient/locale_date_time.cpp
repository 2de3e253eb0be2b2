#include "soapclient/locale_date_time.h"

#include <array>
#include <charconv>
#include <limits>
#include <utility>

#include "platform/text.h"
#include "soapclient/text_conversion.h"
#include "soapclient/text_split.h"

namespace vq::soap {
namespace {

struct Field {
    std::int16_t CalendarTime::*part;
    std::size_t width;
};

constexpr Field kYear{&CalendarTime::year, 4};
constexpr Field kMonth{&CalendarTime::month, 2};
constexpr Field kDay{&CalendarTime::day, 2};
constexpr Field kHour{&CalendarTime::hour, 2};
constexpr Field kMinute{&CalendarTime::minute, 2};
constexpr std::size_t kSecondsWidth = 10;
constexpr int kSecondsDecimals = 7;

std::array<Field, 3> DateFields(platform::DateOrder order) {
    if (order == platform::DateOrder::MonthDayYear) return {kMonth, kDay, kYear};
    if (order == platform::DateOrder::DayMonthYear) return {kDay, kMonth, kYear};
    return {kYear, kMonth, kDay};
}

std::u16string ZeroFilled(std::u16string number, std::size_t width) {
    if (number.size() < width) number.insert(number.starts_with(u'-') ? 1 : 0, width - number.size(), u'0');
    return number;
}

std::u16string Format(const CalendarTime& time, Field field) {
    return ZeroFilled(platform::NumberText(time.*field.part), field.width);
}

std::u16string FormatSeconds(double seconds) {
    std::array<char, std::numeric_limits<double>::max_exponent10 + kSecondsWidth> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), seconds, std::chars_format::fixed,
                                    kSecondsDecimals)
                          .ptr;
    return ZeroFilled(std::u16string(std::as_const(text).data(), end), kSecondsWidth);
}

// Reads parts off the front of a text. Each step says whether it matched.
class PartReader {
public:
    PartReader(std::u16string_view text, CalendarTime& parts) : rest_(text), parts_(parts) {}

    bool Date(platform::DateOrder order, std::u16string_view separator) {
        const auto [first, second, third] = DateFields(order);
        return Part(first) && Literal(separator) && Part(second) && Literal(separator) && Part(third);
    }

    bool Time(std::u16string_view separator) {
        return Part(kHour) && Literal(separator) && Part(kMinute) && Literal(separator) &&
               Number(parts_.seconds, rest_.size());
    }

    bool Literal(std::u16string_view expected) { return Take(rest_, expected.size()) == expected; }

private:
    bool Part(Field field) { return Number(parts_.*field.part, field.width); }

    bool Number(auto& number, std::size_t width) {
        TakeWhile(rest_, platform::IsAsciiSpace);
        const std::string text = WideToUtf8String(rest_.substr(0, width));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        rest_.remove_prefix(static_cast<std::size_t>(end - text.data()));
        return error == std::errc();
    }

    std::u16string_view rest_;
    CalendarTime& parts_;
};

}  // namespace

std::u16string FormatLocaleShortDate(const CalendarTime& date, const DateTimeLocale& locale) {
    if (!locale.dateOrder || !locale.dateSeparator) return {};
    const std::u16string& separator = *locale.dateSeparator;
    const auto [first, second, third] = DateFields(*locale.dateOrder);
    return Format(date, first) + separator + Format(date, second) + separator + Format(date, third);
}

std::u16string FormatLocaleTime(const CalendarTime& time, const DateTimeLocale& locale) {
    if (!locale.timeSeparator) return {};
    const std::u16string& separator = *locale.timeSeparator;
    return Format(time, kHour) + separator + Format(time, kMinute) + separator + FormatSeconds(time.seconds);
}

bool ParseLocaleShortDate(std::u16string_view text, CalendarTime& date, const DateTimeLocale& locale) {
    return ParseLocaleDateTime(text, date, {locale.dateOrder, locale.dateSeparator, std::nullopt});
}

bool ParseLocaleTime(std::u16string_view text, CalendarTime& time, const DateTimeLocale& locale) {
    if (!locale.timeSeparator) return false;
    PartReader(text, time).Time(*locale.timeSeparator);
    return true;
}

bool ParseLocaleDateTime(std::u16string_view text, CalendarTime& dateTime, const DateTimeLocale& locale) {
    if (!locale.dateOrder || !locale.dateSeparator) return false;
    PartReader reader(text, dateTime);
    if (reader.Date(*locale.dateOrder, *locale.dateSeparator) && reader.Literal(u"T") && locale.timeSeparator)
        reader.Time(*locale.timeSeparator);
    return true;
}

}  // namespace vq::soap
