// The callbacks that a debugger installs in a machine. Like the exports `DebugNotify` and `DebugNotifyEvent`,
// they run on the component's thread and find their debugger through the current broker, so they are harmless
// in a machine that no debugger holds any more.
#pragma once

#include "platform/hresult.h"
#include "sdk/vm_debug_records.h"

namespace vq::kst {

VmResumeAnswer VQ_CALL VmBreakCallback(const VmLocation* stop, VmObject* vm) noexcept;
HRESULT VQ_CALL VmWatchCallback(const VmWatchHit* hit, VmObject* vm) noexcept;

}  // namespace vq::kst
