// A machine reads its hooks while it runs. So they may be changed only on its own thread, or while it is
// stopped.
#pragma once

#include "platform/hresult.h"
#include "sdk/vm_debug_records.h"

namespace vq::kst {

// Gives a machine that has no hooks the two callbacks and two empty lists; on failure it still has none.
HRESULT InstallVmDebugHooks(VmObject& vm, VmDebugHooks& hooks);

// Takes the callbacks away, and with the lists every breakpoint and watch.
void ClearVmDebugHooks(VmObject& vm);

}  // namespace vq::kst
