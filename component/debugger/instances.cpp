// RemoteDebugger: registering component instances, attaching to their machines, and letting them go.
#include "component/debugger/idl_text.h"
#include "component/debugger/remote_debugger.h"
#include "component/debugger/vm_hooks.h"

namespace vq::kst {

HRESULT RemoteDebugger::OnDebugNotify(std::u16string_view package, std::u16string_view component,
                                      VmObject& vm, InstanceId id) {
    const std::lock_guard lock(lock_);
    if (!IsComponentRegistered(package, component)) return kFail;

    DebugInstance* instance = instances_.Find([&](const DebugInstance& entry) {
        return entry.instanceId == id && entry.vm == &vm && entry.package == package &&
               entry.component == component;
    });
    if (!debuggingEnabled_) {
        // StopDebugging drops only the stopped instances; a running one loses its hooks and its
        // entry here, at its next report.
        ClearVmDebugHooks(vm);
        if (instance) RemoveDebugInstance(*instance);
        return kFail;
    }
    // An IDE that went while none of its instances was stopped has had no send fail yet.
    if (connection_->PeerHasClosed()) {
        // Close leaves a running instance's hooks in place, so this machine's are cleared here.
        ClearVmDebugHooks(vm);
        Close();
        return kFail;
    }

    if (!instance) {
        instance = &instances_.Append({std::u16string(package), std::u16string(component), &vm, id});
        // On failure CheckSent has already removed the entry, so `instance` must not be used
        // again.
        if (Failed(CheckSent(connection_->SendInstanceRegistered(id), *instance))) return kFail;
    }
    // Runs for a known instance too, which renews its hooks with the breakpoints changed since its
    // last report.
    const HRESULT attached = AttachVm(*instance);
    if (Failed(attached)) RemoveDebugInstance(*instance);
    return attached;
}

HRESULT RemoteDebugger::OnDebugNotifyEvent(InstanceId id, VmInstanceEvent event) {
    const std::lock_guard lock(lock_);
    DebugInstance* const instance = FindDebugInstance(id);
    if (!instance) return kFail;

    switch (event) {
    case VmInstanceEvent::StateChanged:
        if (!debuggingEnabled_) {
            // Debugging is off, so this call only clears the hooks. It comes first because it
            // needs the entry, which the removal takes away.
            AttachVm(*instance);
            RemoveDebugInstance(*instance);
            return kOk;
        }
        ReleaseStoppedInstance(*instance);
        return CheckSent(connection_->SendInstanceEvent(id, event), *instance);
    case VmInstanceEvent::Ended:
        if (Failed(CheckSent(connection_->SendInstanceEvent(id, event), *instance))) return kFail;
        RemoveDebugInstance(*instance);
        return kOk;
    default: return kOk;
    }
}

HRESULT RemoteDebugger::FindInstanceByVm(const VmObject& vm, InstanceId& id) {
    const std::lock_guard lock(lock_);
    const DebugInstance* const instance =
        instances_.Find([&](const DebugInstance& entry) { return entry.vm == &vm; });
    if (!instance) return kFail;
    id = instance->instanceId;
    return kOk;
}

// An unknown id still fills both texts, with dummy names, and answers kFail.
HRESULT RemoteDebugger::GetPackageComponentNames(InstanceId id, OrbString& package, OrbString& component) {
    const std::lock_guard lock(lock_);
    const DebugInstance* const instance = FindDebugInstance(id);
    package = ToIdlText(instance ? instance->package.c_str() : u"DummyPackage");
    component = ToIdlText(instance ? instance->component.c_str() : u"DummyComponent");
    return instance ? kOk : kFail;
}

DebugInstance* RemoteDebugger::FindDebugInstance(InstanceId id) {
    return instances_.Find([id](const DebugInstance& entry) { return entry.instanceId == id; });
}

VmContext* RemoteDebugger::GetVmContext(InstanceId id) {
    const DebugInstance* const instance = FindDebugInstance(id);
    return instance ? instance->vm->GetContext() : nullptr;
}

InstanceStop* RemoteDebugger::FindStop(InstanceId id) {
    const DebugInstance* const instance = FindDebugInstance(id);
    return instance ? instance->stop : nullptr;
}

// Clears the old hooks, installs new ones, and then sets the breakpoints and watches. An instance
// whose machine has no context is attached to nothing and still succeeds, so OnDebugNotify keeps
// it registered.
HRESULT RemoteDebugger::AttachVm(const DebugInstance& instance) {
    VmContext* const context = instance.vm->GetContext();
    if (!context) return kOk;

    ClearVmDebugHooks(*instance.vm);
    if (!debuggingEnabled_) {
        context->breakpointGeneration = 0;
        return kOk;
    }

    if (Failed(InstallVmDebugHooks(*instance.vm, *context->hooks))) return kFail;
    InstallBreakpoints(*context);
    // Records which state of the breakpoints this machine has; a later rise of
    // breakpointGeneration_ shows it to be stale.
    context->breakpointGeneration = breakpointGeneration_;
    ReinstallWatchpoints(*context, instance.instanceId);
    return kOk;
}

void RemoteDebugger::RemoveDebugInstance(DebugInstance& instance) {
    // Watches and the stop go first, as both are reached through the entry. Remove then moves the
    // last entry into its place: of A, B, C, removing A leaves C, B, and `instance` now names C.
    watchpoints_.RemoveIf(
        [&](const WatchpointEntry& entry) { return entry.instanceId == instance.instanceId; });
    ReleaseStoppedInstance(instance);
    instances_.Remove(instance);
}

void RemoteDebugger::DropInstance(DebugInstance& instance) {
    ClearVmDebugHooks(*instance.vm);
    RemoveDebugInstance(instance);
}

}  // namespace vq::kst
