// How a module learns that it is being loaded or unloaded.
#pragma once

#include "platform/library.h"

namespace vq::platform {

enum class ModuleEvent { ProcessDetach = 0, ProcessAttach = 1, ThreadAttach = 2, ThreadDetach = 3 };

// Each module defines this. The loader calls it, one call at a time: with ProcessAttach after the module's
// static constructors, and with ProcessDetach before its static destructors when the module is unloaded.
// Only Windows reports threads, and only there does a false answer to ProcessAttach fail the load.
bool DllAttachDetach(ModuleHandle module, ModuleEvent reason) noexcept;

}  // namespace vq::platform
