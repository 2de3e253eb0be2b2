// Dates and times as the user writes them, for the cookie's OLE Automation form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/user_locale.h"
#include "soapclient/calendar_time.h"

namespace vq::soap {

// The user's conventions, unless others are given. The system may lack any of them.
struct DateTimeLocale {
    std::optional<platform::DateOrder> dateOrder = platform::UserDateOrder();
    std::optional<std::u16string> dateSeparator = platform::UserDateSeparator();
    std::optional<std::u16string> timeSeparator = platform::UserTimeSeparator();
};

// "03/07/2024" and "09:30:05.5000000", whose decimal point is always ".". The text is empty when the locale
// lacks what it takes.
std::u16string FormatLocaleShortDate(const CalendarTime& date, const DateTimeLocale& locale = {});
std::u16string FormatLocaleTime(const CalendarTime& time, const DateTimeLocale& locale = {});

// These read the same shapes, with a "T" between date and time. They store the parts up to the first
// mismatch and leave the others; false says only that the locale lacks what it takes. A date and time can do
// without the time separator, and is then read up to the "T".
bool ParseLocaleShortDate(std::u16string_view text, CalendarTime& date, const DateTimeLocale& locale = {});
bool ParseLocaleTime(std::u16string_view text, CalendarTime& time, const DateTimeLocale& locale = {});
bool ParseLocaleDateTime(std::u16string_view text, CalendarTime& dateTime, const DateTimeLocale& locale = {});

}  // namespace vq::soap
