#pragma once

#include <string>
#include <string_view>

namespace vq::ado {

// The runtime writes a group number after a procedure's name, even when the name came with one ("p;2;2").
// This blanks out such a repetition, and then a group number of 0 or 1, which not every server accepts.
std::u16string WithoutDefaultGroupNumber(std::u16string_view call);

}  // namespace vq::ado
