#pragma once

#include <cstdint>
#include <mutex>
#include <string_view>

#include "component/debugger/counted_collection.h"
#include "component/debugger/debugged_component.h"
#include "component/debugger/identifiers.h"
#include "component/debugger/interface_types.h"
#include "component/debugger/ref_counted.h"

namespace vq::kst {

// What a debugger offers to `QueryInterface`, under either of two identifiers. Any thread may call it.
class IRemoteDebugger : public DbgRefCounted {
public:
    static constexpr Guid kIds[] = {
        {0xf6da4360, 0x1b2b, 0x11d2, {0x90, 0x22, 0x00, 0x80, 0x5f, 0x8a, 0x5e, 0x23}},
        {0x19a56b51, 0x1b2c, 0x11d2, {0x90, 0x22, 0x00, 0x80, 0x5f, 0x8a, 0x5e, 0x23}},
    };

    // The filter: the components to debug, each at most once. What is not there is found as null, and neither
    // that nor removing it is a failure.
    virtual HRESULT AddComponent(std::u16string_view package, std::u16string_view component) = 0;
    virtual HRESULT RemoveComponent(std::u16string_view package, std::u16string_view component) = 0;
    virtual HRESULT FindComponent(std::u16string_view package, std::u16string_view component,
                                  ComPtr<DebuggedComponent>& found) = 0;
    virtual bool IsComponentRegistered(std::u16string_view package, std::u16string_view component) = 0;

    // The instances that are tracked under the filter's entries.
    virtual HRESULT AddInstance(DebuggedComponent& component, InstanceId id) = 0;
    virtual HRESULT RemoveInstance(InstanceId id) = 0;
    virtual HRESULT FindInstance(InstanceId id, ComPtr<TrackedInstance>& found) = 0;

    // A location replaces the breakpoint that has its routine and line.
    virtual HRESULT SetBreakpoints(std::uint32_t unusedCount, const CVQ_SourceLocationSequence& locations,
                                   bool unusedFlag) = 0;
    virtual HRESULT UnSetBreakpoints(std::uint32_t unusedCount, const ulongSequence& ids, bool all) = 0;
};

// Owns a debugger's filter and its lock.
class RemoteDebuggerBase : public IRemoteDebugger {
public:
    HRESULT AddComponent(std::u16string_view package, std::u16string_view component) final;
    HRESULT RemoveComponent(std::u16string_view package, std::u16string_view component) final;
    HRESULT FindComponent(std::u16string_view package, std::u16string_view component,
                          ComPtr<DebuggedComponent>& found) final;
    bool IsComponentRegistered(std::u16string_view package, std::u16string_view component) final;

    HRESULT AddInstance(DebuggedComponent& component, InstanceId id) final;
    HRESULT RemoveInstance(InstanceId id) final;
    HRESULT FindInstance(InstanceId id, ComPtr<TrackedInstance>& found) final;

protected:
    std::recursive_mutex lock_;

private:
    HRESULT FindTracker(InstanceId id, ComPtr<DebuggedComponent>& tracker, ComPtr<TrackedInstance>& instance);

    CountedCollection<DebuggedComponent> filter_;
};

}  // namespace vq::kst
