#include "platform/registry.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/text.h"

namespace vq::platform {

bool MachineRegistryKeyExists(const std::u16string& key) {
    const char* root = std::getenv("VQ_REGISTRY_ROOT");
    if (!root) return true;

    std::string folder = Utf16ToUtf8(key);
    std::ranges::replace(folder, '\\', '/');
    return access((root + ("/" + folder)).c_str(), R_OK) == 0;
}

}  // namespace vq::platform
