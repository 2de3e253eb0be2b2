// How the user writes numbers, dates and times: the regional settings on Windows, the locale that the
// environment names on POSIX. Any thread may ask, and asking leaves the locale of the process alone.
// Each function gives nothing when the system has no answer.
#pragma once

#include <optional>
#include <string>

namespace vq::platform {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

std::optional<std::u16string> UserDecimalPoint();
std::optional<DateOrder> UserDateOrder();
std::optional<std::u16string> UserDateSeparator();
std::optional<std::u16string> UserTimeSeparator();

}  // namespace vq::platform
