#pragma once

#include <string>
#include <string_view>

#include "component/debugger/counted_collection.h"
#include "component/debugger/identifiers.h"
#include "component/debugger/ref_counted.h"

namespace vq::kst {

class TrackedInstance final : public DbgRefCounted {
public:
    explicit TrackedInstance(InstanceId id) : instanceId_(id) {}

    InstanceId Id() const { return instanceId_; }

private:
    InstanceId instanceId_;
};

// An entry of a debugger's filter: a component that the IDE has asked to debug, and the instances of it that
// are being tracked. One thread at a time may use it.
class DebuggedComponent final : public DbgRefCounted {
public:
    DebuggedComponent(std::u16string_view package, std::u16string_view component)
        : package_(package), component_(component) {}

    // Case matters.
    bool IsNamed(std::u16string_view package, std::u16string_view component) const {
        return component_ == component && package_ == package;
    }

    // An instance is tracked at most once. One that is not tracked is found as null, and that is no failure.
    HRESULT AddInstance(InstanceId id);
    HRESULT RemoveInstance(InstanceId id);
    HRESULT FindInstance(InstanceId id, ComPtr<TrackedInstance>& found);

private:
    std::u16string package_;
    std::u16string component_;
    CountedCollection<TrackedInstance> instances_;
};

}  // namespace vq::kst
