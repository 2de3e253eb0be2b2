// Date and time texts. Scripts keep local time and messages carry UTC. The offset between the two is the one
// in force now, not the one in force at the moment converted.
#pragma once

#include <string>
#include <string_view>

#include "soapclient/calendar_time.h"

namespace vq::soap {

enum class TimeForm { DateAndTime, TimeOnly };

// A date belongs to no zone: it is written as it is, and a zone or a time after it is ignored. Every year
// that the runtime can hold is written with four digits or more, a negative one with a minus before them,
// and read back. The year 0 is written 0000.
std::string FormatXsdDate(const CalendarTime& date);
CalendarTime ParseXsdDate(std::string_view text);

// In UTC, to the millisecond and with "Z". Parts that make no moment that a file time can hold, from the
// start of 1601 to 30828-09-14 02:48:05.477 UTC, in local time or in UTC, are written as they are, without
// the "Z".
std::string FormatXsdDateTime(TimeForm form, CalendarTime local);

// A text without a zone is taken as local time, and so is one whose parts make no such moment, as given or
// in local time. Both parsers throw SOAPException for a text that lacks a part or has anything else in it.
CalendarTime ParseXsdDateTime(TimeForm form, std::string_view text);

}  // namespace vq::soap
