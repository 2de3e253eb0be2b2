// Date and time texts. Scripts keep local time and messages carry UTC. The offset between the two is the one
// in force now, not the one in force at the moment converted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vq::soap {

// A local date and time as a script holds it. The parts need not make a real moment. A time alone stays on
// the default date.
struct DateTimeParts {
    std::int16_t year = 2001;
    std::int16_t month = 1;
    std::int16_t day = 2;
    std::int16_t hour = 0;
    std::int16_t minute = 0;
    double seconds = 0;
};

enum class TimeForm { DateAndTime, TimeOnly };

// A date belongs to no zone: it is written as it is, and a zone or a time after it is ignored.
std::string FormatXsdDate(const DateTimeParts& date);
DateTimeParts ParseXsdDate(std::string_view text);

// In UTC, to the millisecond and with "Z". Parts that make no moment from the year 1601 to the year 30827 are
// written as they are, without the "Z".
std::string FormatXsdDateTime(TimeForm form, const DateTimeParts& local);

// A text without a zone, and one whose parts make no such moment, is taken as local time. Both parsers throw
// SOAPException for a text that lacks a part or has anything else in it.
DateTimeParts ParseXsdDateTime(TimeForm form, std::string_view text);

}  // namespace vq::soap
