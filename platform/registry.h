#pragma once

#include <string>

namespace vq::platform {

// Whether a key below HKEY_LOCAL_MACHINE, such as "SOFTWARE\\Vendor", opens for reading.
//
// POSIX has no registry. There a key is a folder below the one that VQ_REGISTRY_ROOT names, and without
// that variable every key counts as present.
bool MachineRegistryKeyExists(const std::u16string& key);

}  // namespace vq::platform
