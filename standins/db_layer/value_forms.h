// Values in the runtime's buffers, written as UTF-8 text: numbers in decimal, a blob in hexadecimal, and
// dates and times as "2024-03-05", "10:02:03" or "2024-03-05 10:02:03.000007".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/db_values.h"

namespace vq::standin {

// A few types take another form in a result column than in an argument.
enum class ValueUse { Column, Argument };

// In bytes; 0 for a text or a blob.
std::size_t FixedSize(HostColumnType type, ValueUse use);

std::string ValueText(HostColumnType type, ValueUse use, const void* value);

// Throws std::invalid_argument for a text that is no value of the type.
std::vector<std::byte> ValueBytes(HostColumnType type, ValueUse use, const std::string& text);

}  // namespace vq::standin
