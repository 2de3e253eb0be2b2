#include "platform/registry.h"

#include <windows.h>

#include "platform/win32/wide.h"

namespace vq::platform {

bool MachineRegistryKeyExists(const std::u16string& key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, AsWide(key.c_str()), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    RegCloseKey(opened);
    return true;
}

}  // namespace vq::platform
