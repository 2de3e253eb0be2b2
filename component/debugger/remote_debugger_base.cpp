#include "component/debugger/remote_debugger_base.h"

namespace vq::kst {

HRESULT RemoteDebuggerBase::AddComponent(std::u16string_view package, std::u16string_view component) {
    const std::lock_guard lock(lock_);
    ComPtr<DebuggedComponent> found;
    const HRESULT result = FindComponent(package, component, found);
    return found || Failed(result) ? result : filter_.Add(MakeCounted<DebuggedComponent>(package, component));
}

HRESULT RemoteDebuggerBase::RemoveComponent(std::u16string_view package, std::u16string_view component) {
    const std::lock_guard lock(lock_);
    ComPtr<DebuggedComponent> found;
    const HRESULT result = FindComponent(package, component, found);
    return found ? filter_.Remove(*found) : result;
}

HRESULT RemoteDebuggerBase::FindComponent(std::u16string_view package, std::u16string_view component,
                                          ComPtr<DebuggedComponent>& found) {
    const std::lock_guard lock(lock_);
    return filter_.Find([&](const DebuggedComponent& entry) { return entry.IsNamed(package, component); },
                        found);
}

bool RemoteDebuggerBase::IsComponentRegistered(std::u16string_view package, std::u16string_view component) {
    ComPtr<DebuggedComponent> found;
    FindComponent(package, component, found);
    return found != nullptr;
}

HRESULT RemoteDebuggerBase::AddInstance(DebuggedComponent& component, InstanceId id) {
    const std::lock_guard lock(lock_);
    return component.AddInstance(id);
}

HRESULT RemoteDebuggerBase::RemoveInstance(InstanceId id) {
    const std::lock_guard lock(lock_);
    ComPtr<DebuggedComponent> tracker;
    ComPtr<TrackedInstance> instance;
    const HRESULT result = FindTracker(id, tracker, instance);
    return tracker ? tracker->RemoveInstance(id) : result;
}

HRESULT RemoteDebuggerBase::FindInstance(InstanceId id, ComPtr<TrackedInstance>& found) {
    const std::lock_guard lock(lock_);
    ComPtr<DebuggedComponent> tracker;
    return FindTracker(id, tracker, found);
}

HRESULT RemoteDebuggerBase::FindTracker(InstanceId id, ComPtr<DebuggedComponent>& tracker,
                                        ComPtr<TrackedInstance>& instance) {
    instance.reset();
    const auto tracks = [&](DebuggedComponent& entry) {
        entry.FindInstance(id, instance);
        return instance != nullptr;
    };
    return filter_.Find(tracks, tracker);
}

}  // namespace vq::kst
