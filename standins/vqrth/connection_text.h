#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "standins/vqrth/driver.h"

namespace vq::standin {

// The value of the first item of an ODBC connection text ("key=value;key={value};") that has this key, in any
// case. Braces are taken off.
std::optional<std::u16string> FindConnectionItem(std::u16string_view text, std::u16string_view key);

// The text in a form that the driver reads correctly, with its options. Throws odbc::Error when there is
// none.
std::u16string ConnectionTextFor(const Driver& driver, std::u16string_view text);

}  // namespace vq::standin
