// Date and time texts. Scripts keep local time and messages carry UTC. The offset between the two is the one
// in force now, not the one in force at the moment converted.
#pragma once

#include <string>
#include <string_view>

#include "soapclient/calendar_time.h"

namespace vq::soap {

enum class TimeForm { DateAndTime, TimeOnly };

// A date belongs to no zone: it is written as it is, and a zone or a time after it is ignored. Every year
// that the runtime can hold is written with four digits or more, and a minus before the year 1, and read
// back.
std::string FormatXsdDate(const CalendarTime& date);
CalendarTime ParseXsdDate(std::string_view text);

// In UTC, to the millisecond and with "Z". Parts that make no moment from the year 1601 to the year 30827,
// in local time or in UTC, are written as they are, without the "Z".
std::string FormatXsdDateTime(TimeForm form, CalendarTime local);

// A text without a zone, and one whose parts make no such moment, is taken as local time. Both parsers throw
// SOAPException for a text that lacks a part or has anything else in it.
CalendarTime ParseXsdDateTime(TimeForm form, std::string_view text);

}  // namespace vq::soap
