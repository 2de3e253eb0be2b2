// Conversions between wide and multibyte text, made by the runtime so that they agree with its own.
#pragma once

#include <string>

namespace vq::kst {

// `text` is terminated and not null.
std::string Narrow(const char16_t* text);
std::u16string Widen(const char* text);

}  // namespace vq::kst
