#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vq::platform {

struct StringResource {
    std::uint32_t id;
    std::u16string_view text;
};

// Defined by each module that calls LoadStringResource, in place of a resource script.
std::span<const StringResource> ModuleStrings();

}  // namespace vq::platform
