#pragma once

// Dates and times as they travel through the bridge: "2024-1-5", "10:2:3.000007", or both with a blank
// between. A `type` is Date, Time or DateTime, and says which of the three forms is meant.

#include <cstddef>
#include <string>
#include <string_view>

#include "sdk/db_values.h"

namespace vq::ado {

std::u16string DateText(const HostDateTime& value, std::size_t monthDigits = 1);
std::u16string TimeText(const HostDateTime& value);
std::u16string DateTimeText(const HostDateTime& value, HostColumnType type);

// False, with `value` unchanged, when a separator is missing. Digits past the microseconds are dropped.
bool ParseDateTimeText(HostDateTime& value, std::u16string_view text, HostColumnType type);

}  // namespace vq::ado
