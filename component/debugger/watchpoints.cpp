// RemoteDebugger: the IDE's watchpoints.
#include <utility>

#include "component/debugger/remote_debugger.h"
#include "component/debugger/variable_lookup.h"
#include "component/host_text.h"
#include "sdk/vm_debug.h"

namespace vq::kst {
namespace {

VmWatchKind WatchKindOf(VariableScope scope) {
    switch (scope) {
    case VariableScope::Global: return VmWatchKind::Global;
    case VariableScope::Shared: return VmWatchKind::Shared;
    case VariableScope::Instance:
    case VariableScope::Parent: return VmWatchKind::Instance;
    default: return VmWatchKind::Local;
    }
}

void InstallWatch(VmContext& context, WatchpointEntry& entry, VariableScope scope) {
    if (!entry.variable) return;
    entry.vmWatch =
        VmAddWatch(context.hooks, entry.variable.get(), entry.kind, static_cast<char>(scope), entry.watchId);
}

}  // namespace

HRESULT RemoteDebugger::SetWatchpoint(InstanceId id, WatchId watchId, const OrbString& name,
                                      VariableScope scope) {
    const std::lock_guard lock(lock_);
    VmContext* const context = GetVmContext(id);
    if (!context) return kFail;

    FoundVariable found = LookupVariable(*context, scope, Widen(name.Text()));
    KeptVariablePtr variable(found.descriptor.release(), {FindDebugInstance(id)->vm, context});
    WatchpointEntry& entry =
        watchpoints_.Append({watchId, id, nullptr, std::move(variable), WatchKindOf(found.scope)});
    InstallWatch(*context, entry, scope);
    // Either way the entry stays, and the watch is set again whenever the hooks are renewed.
    return entry.vmWatch ? kOk : kFail;
}

HRESULT RemoteDebugger::UnSetWatchpoint(InstanceId id, WatchId watchId) {
    const std::lock_guard lock(lock_);
    const VmContext* const context = GetVmContext(id);
    watchpoints_.RemoveIf([&](const WatchpointEntry& entry) {
        if (entry.watchId != watchId) return false;
        // Another instance may be running, so it loses the watch when it is next resumed.
        if (entry.instanceId != id)
            ++breakpointGeneration_;
        else if (context && entry.vmWatch)
            VmRemoveWatch(context->hooks, entry.vmWatch);
        return true;
    });
    return kOk;
}

HRESULT RemoteDebugger::OnWatchpointHit(InstanceId id, WatchId watchId) {
    const std::lock_guard lock(lock_);
    // A watch that was removed through another instance stays in this running machine until its hooks are
    // renewed. The IDE has forgotten it, and must not hear of it.
    const auto isThisWatch = [&](const WatchpointEntry& entry) {
        return entry.instanceId == id && entry.watchId == watchId;
    };
    DebugInstance* const instance = FindDebugInstance(id);
    if (!instance || !connection_ || !watchpoints_.Find(isThisWatch)) return kFail;
    UnSetWatchpoint(id, watchId);
    // The hit is reported on the instance's own thread, so its hooks may go with it.
    return CheckSent(connection_->SendWatchpointHit(id, watchId), *instance);
}

void RemoteDebugger::ReinstallWatchpoints(VmContext& context, InstanceId id) {
    for (WatchpointEntry& entry : watchpoints_)
        if (entry.instanceId == id) InstallWatch(context, entry, VariableScope::Any);
}

}  // namespace vq::kst
