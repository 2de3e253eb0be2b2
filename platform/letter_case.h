// Letter case beyond A to Z.
#pragma once

#include <string>
#include <string_view>

namespace vq::platform {

// Each character as the system writes it in upper case. The length stays the same.
std::u16string Uppered(std::u16string_view text);

}  // namespace vq::platform
