#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vq::standin {

// The value of the first item of an ODBC connection text ("key=value;key={value};") that has this key, in any
// case. Braces are taken off.
std::optional<std::u16string> FindConnectionItem(std::u16string_view text, std::u16string_view key);

}  // namespace vq::standin
