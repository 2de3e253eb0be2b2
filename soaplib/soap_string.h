#pragma once

#include <string>
#include <string_view>

#include "soaplib/allocator.h"

namespace soaplib {

// A UTF-8 text on the library's heap. It meets std::string through std::string_view.
using SOAPString = std::basic_string<char, std::char_traits<char>, Allocator<char>>;

}  // namespace soaplib
