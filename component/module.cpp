#include "platform/module_entry.h"

namespace vq::platform {

bool DllAttachDetach(ModuleHandle /*module*/, ModuleEvent /*reason*/) noexcept {
    return true;
}

}  // namespace vq::platform
