#include "component/debugger/vm_hooks.h"

#include "component/debugger/vm_entry_points.h"
#include "sdk/shared_services.h"

namespace vq::kst {

HRESULT InstallVmDebugHooks(VmObject& vm, VmDebugHooks& hooks) {
    hooks.breakList = HostListCreate(hooks.pool, hooks.owner->ownerTag);
    hooks.watchList = HostListCreate(hooks.pool, hooks.owner->ownerTag);
    if (!hooks.breakList || !hooks.watchList) {
        ClearVmDebugHooks(vm);
        return kFail;
    }
    hooks.breakCallback = VmBreakCallback;
    hooks.watchCallback = VmWatchCallback;
    hooks.vm = &vm;
    return kOk;
}

void ClearVmDebugHooks(VmObject& vm) {
    const VmContext* const context = vm.GetContext();
    if (!context) return;

    VmDebugHooks& hooks = *context->hooks;
    if (hooks.breakList) HostListDestroyAll(hooks.breakList);
    if (hooks.watchList) HostListDestroyAll(hooks.watchList);
    hooks.breakList = nullptr;
    hooks.watchList = nullptr;
    hooks.breakState = 0;
    hooks.breakCallback = nullptr;
    hooks.watchCallback = nullptr;
}

}  // namespace vq::kst
