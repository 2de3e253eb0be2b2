#include "component/debugger/vm_entry_points.h"

#include <new>

#include "component/debugger/debug_broker.h"
#include "platform/text.h"

namespace vq::kst {
namespace {

ComPtr<RemoteDebugger> DebuggerOf(const VmObject& vm, InstanceId& instance) {
    const ComPtr<DebugBroker> broker = GetDebugBroker();
    return broker ? broker->FindClaimingDebugger(vm, instance) : nullptr;
}

}  // namespace

VQ_EXPORT HRESULT VQ_CALL DebugNotify(const char16_t* package, const char16_t* component, VmObject* vm,
                                      InstanceId instance) noexcept {
    const ComPtr<DebugBroker> broker = GetDebugBroker();
    try {
        return broker ? broker->Notify(platform::ViewOf(package), platform::ViewOf(component), *vm, instance)
                      : kOk;
    } catch (const std::bad_alloc&) {
        return kFail;
    }
}

VQ_EXPORT HRESULT VQ_CALL DebugNotifyEvent(VmObject* vm, InstanceId instance,
                                           VmInstanceEvent event) noexcept {
    const ComPtr<DebugBroker> broker = GetDebugBroker();
    return broker ? broker->NotifyEvent(*vm, instance, event) : kOk;
}

VmResumeAnswer VQ_CALL VmBreakCallback(const VmLocation* stop, VmObject* vm) noexcept {
    InstanceId instance = 0;
    const ComPtr<RemoteDebugger> debugger = DebuggerOf(*vm, instance);
    try {
        return debugger ? debugger->OnBreak(instance, *stop) : kVmRunOn;
    } catch (const std::bad_alloc&) {
        return kVmRunOn;
    }
}

HRESULT VQ_CALL VmWatchCallback(const VmWatchHit* hit, VmObject* vm) noexcept {
    InstanceId instance = 0;
    const ComPtr<RemoteDebugger> debugger = DebuggerOf(*vm, instance);
    return debugger ? debugger->OnWatchpointHit(instance, hit->watchId) : kFail;
}

}  // namespace vq::kst
