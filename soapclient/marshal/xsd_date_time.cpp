#include "soapclient/marshal/xsd_date_time.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/local_time.h"
#include "soapclient/marshal/text_cursor.h"
#include "soaplib/exception.h"

namespace vq::soap {
namespace {

namespace chrono = std::chrono;

using Moment = chrono::sys_time<chrono::milliseconds>;

// The moments that a Windows file time can stand for: a signed 64-bit count of 100-nanosecond units from the
// start of 1601, which ends in September 30828. Moments outside them are not converted on any system.
using FileTimeUnits = chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr auto kFileTimeStart = chrono::sys_days(chrono::year(1601) / 1 / 1);
constexpr Moment kFirstMoment = kFileTimeStart;
constexpr Moment kLastMoment = chrono::floor<chrono::milliseconds>(kFileTimeStart + FileTimeUnits::max());

// The seconds to the nearest millisecond, but never rounded up into the next second.
chrono::milliseconds ToMilliseconds(double seconds) {
    // The limit only keeps the casts defined for a value that is no time of day anyway.
    constexpr double kLimit = 65535;
    double whole = 0;
    const double fraction = std::modf(seconds > 0 ? std::min(seconds, kLimit) : 0, &whole);
    const auto milliseconds = std::min(static_cast<int>(std::lround(fraction * 1000)), 999);
    return chrono::seconds(static_cast<int>(whole)) + chrono::milliseconds(milliseconds);
}

double ToSeconds(chrono::milliseconds time) {
    const auto whole = chrono::floor<chrono::seconds>(time);
    return static_cast<double>(whole.count()) + static_cast<double>((time - whole).count()) / 1000;
}

bool IsWithin(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

// A time alone needs some day on which to move between zones.
void PlaceOnFixedDate(CalendarTime& time) {
    time.year = 2001;
    time.month = 1;
    time.day = 2;
}

bool IsFileTime(Moment moment) {
    return moment >= kFirstMoment && moment <= kLastMoment;
}

// The same moment on a clock that is `offset` ahead, when both moments are ones that a file time can hold.
std::optional<CalendarTime> Shift(const CalendarTime& parts, chrono::seconds offset) {
    if (!IsWithin(parts.month, 1, 12) || !IsWithin(parts.day, 1, 31) || !IsWithin(parts.hour, 0, 23) ||
        !IsWithin(parts.minute, 0, 59) || !(parts.seconds >= 0 && parts.seconds < 60))
        return std::nullopt;
    const chrono::year_month_day givenDate = chrono::year(parts.year) / parts.month / parts.day;
    if (!givenDate.ok()) return std::nullopt;

    const Moment given = chrono::sys_days(givenDate) + chrono::hours(parts.hour) +
                         chrono::minutes(parts.minute) + ToMilliseconds(parts.seconds);
    const Moment moment = given + offset;
    if (!IsFileTime(given) || !IsFileTime(moment)) return std::nullopt;
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return CalendarTime{static_cast<std::int16_t>(static_cast<int>(date.year())),
                        static_cast<std::int16_t>(static_cast<unsigned>(date.month())),
                        static_cast<std::int16_t>(static_cast<unsigned>(date.day())),
                        static_cast<std::int16_t>(time.hours().count()),
                        static_cast<std::int16_t>(time.minutes().count()),
                        ToSeconds(time.seconds() + time.subseconds())};
}

std::string FormatTimeOfDay(const CalendarTime& time) {
    const auto milliseconds = static_cast<int>(ToMilliseconds(time.seconds).count());
    std::array<char, 48> text{};
    const int length = std::snprintf(text.data(), text.size(), "%02d:%02d:%02d.%03d", time.hour, time.minute,
                                     milliseconds / 1000, milliseconds % 1000);
    return {text.data(), static_cast<std::size_t>(length)};
}

// Reads the pieces of one text in turn, and throws at the first that is not there.
class DateTimeReader {
public:
    DateTimeReader(const char* typeName, std::string_view text)
        : typeName_(typeName), text_(text), cursor_(text) {
        cursor_.SkipWhiteSpace();
    }

    bool Take(char separator) { return cursor_.Take(separator); }

    void Expect(char separator) {
        if (!Take(separator)) Fail();
    }

    void ReadDate(CalendarTime& parts) {
        parts.year = ReadYear();
        Expect('-');
        parts.month = ReadNumber(2);
        Expect('-');
        parts.day = ReadNumber(2);
    }

    void ReadTime(CalendarTime& parts) {
        parts.hour = ReadNumber(2);
        Expect(':');
        parts.minute = ReadNumber(2);
        Expect(':');
        const char* const start = cursor_.Rest().data();
        ReadNumber(2);
        if (Take('.')) cursor_.TakeDigits();
        double seconds = 0;
        std::from_chars(start, cursor_.Rest().data(), seconds);
        parts.seconds = ToSeconds(ToMilliseconds(seconds));
    }

    // How far the text's clock is ahead of UTC, when the text says so. Nothing may follow.
    std::optional<chrono::minutes> ReadZoneAndEnd() {
        std::optional<chrono::minutes> offset;
        if (Take('Z'))
            offset = chrono::minutes(0);
        else if (Take('+'))
            offset = ReadOffset();
        else if (Take('-'))
            offset = -ReadOffset();
        if (!cursor_.Finish()) Fail();
        return offset;
    }

private:
    // "hh:mm", "hhmm" or "hh".
    chrono::minutes ReadOffset() {
        const chrono::hours hours(ReadNumber(2));
        if (!Take(':') && cursor_.Finish()) return hours;
        return hours + chrono::minutes(ReadNumber(2));
    }

    // A minus before it, and any number of digits: a year that the runtime can hold.
    std::int16_t ReadYear() {
        const bool isNegative = Take('-');
        const std::string_view digits = cursor_.TakeDigits();
        int year = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), year);
        if (digits.empty() || error != std::errc()) Fail();
        if (isNegative) year = -year;
        if (!IsWithin(year, std::numeric_limits<std::int16_t>::min(),
                      std::numeric_limits<std::int16_t>::max()))
            Fail();
        return static_cast<std::int16_t>(year);
    }

    std::int16_t ReadNumber(std::size_t mostDigits) {
        const std::string_view digits = cursor_.TakeDigits(mostDigits);
        if (digits.empty()) Fail();
        std::int16_t number = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
        return number;
    }

    [[noreturn]] void Fail() const {
        throw soaplib::SOAPException::Format("Invalid %s format: %s", typeName_, std::string(text_).c_str());
    }

    const char* typeName_;
    std::string_view text_;
    TextCursor cursor_;
};

}  // namespace

// A negative year has a minus and then four digits or more, as a positive one has. The year 0 is 0000.
std::string FormatXsdDate(const CalendarTime& date) {
    std::array<char, 24> text{};
    const int length = std::snprintf(text.data(), text.size(), "%s%04d-%02d-%02d", date.year < 0 ? "-" : "",
                                     std::abs(date.year), date.month, date.day);
    return {text.data(), static_cast<std::size_t>(length)};
}

CalendarTime ParseXsdDate(std::string_view text) {
    CalendarTime parts;
    DateTimeReader reader("date", text);
    reader.ReadDate(parts);
    if (reader.Take('T')) reader.ReadTime(parts);
    reader.ReadZoneAndEnd();
    return parts;
}

std::string FormatXsdDateTime(TimeForm form, CalendarTime local) {
    if (form == TimeForm::TimeOnly) PlaceOnFixedDate(local);
    const std::optional<CalendarTime> utc = Shift(local, -platform::CurrentUtcOffset());
    const CalendarTime parts = utc.value_or(local);
    const std::string time = FormatTimeOfDay(parts) + (utc ? "Z" : "");
    return form == TimeForm::TimeOnly ? time : FormatXsdDate(parts) + "T" + time;
}

CalendarTime ParseXsdDateTime(TimeForm form, std::string_view text) {
    CalendarTime parts;
    DateTimeReader reader(form == TimeForm::TimeOnly ? "time" : "dateTime", text);
    if (form == TimeForm::TimeOnly) {
        PlaceOnFixedDate(parts);
    } else {
        reader.ReadDate(parts);
        reader.Expect('T');
    }
    reader.ReadTime(parts);
    const std::optional<chrono::minutes> zone = reader.ReadZoneAndEnd();
    return zone ? Shift(parts, platform::CurrentUtcOffset() - *zone).value_or(parts) : parts;
}

}  // namespace vq::soap
