#pragma once

#include <cstdint>
#include <string>

#include "platform/library.h"

namespace vq::platform {

// A text of the calling module's string table; empty when the table has no such id. On POSIX the module
// supplies the table itself: see posix/module_strings.h.
std::u16string LoadStringResource(ModuleHandle module, std::uint32_t id);

}  // namespace vq::platform
