// Conversions between wide and multibyte text, made by the runtime so that they agree with its own.
#pragma once

#include <string>

#include "sdk/host_memory.h"

namespace vq::kst {

// `text` is terminated and not null.
std::string Narrow(const char16_t* text);
std::u16string Widen(const char* text);

// Widens into a block of the runtime's allocator, for a caller that takes it over. Throws std::bad_alloc.
HostPtr<char16_t[]> WidenForHost(const char* text);

}  // namespace vq::kst
