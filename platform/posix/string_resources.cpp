#include "platform/string_resources.h"

#include "platform/posix/module_strings.h"

namespace vq::platform {

std::u16string LoadStringResource(ModuleHandle /*module*/, std::uint32_t id) {
    for (const StringResource& resource : ModuleStrings()) {
        if (resource.id == id) return std::u16string(resource.text);
    }
    return {};
}

}  // namespace vq::platform
