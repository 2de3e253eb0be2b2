#include "platform/module_entry.h"

#include <dlfcn.h>

namespace vq::platform {
namespace {

// The handle that dlopen gives out is the library's link map.
ModuleHandle ThisModule() {
    Dl_info info;
    void* linkMap = nullptr;
    dladdr1(reinterpret_cast<void*>(&ThisModule), &info, &linkMap, RTLD_DL_LINKMAP);
    return linkMap;
}

[[gnu::constructor]] void Attach() {
    DllAttachDetach(ThisModule(), ModuleEvent::ProcessAttach);
}

[[gnu::destructor]] void Detach() {
    DllAttachDetach(ThisModule(), ModuleEvent::ProcessDetach);
}

}  // namespace
}  // namespace vq::platform
