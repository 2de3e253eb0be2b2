/*
 * Keeps an entry's tracked instances unique by id: adding and removing both look the id up first,
 * so repeating either leaves the collection as it was.
 */
#include "component/debugger/debugged_component.h"

namespace vq::kst {

HRESULT DebuggedComponent::AddInstance(InstanceId id) {
    ComPtr<TrackedInstance> found;
    const HRESULT result = FindInstance(id, found);
    // An id already tracked answers the lookup's own success.
    return found || Failed(result) ? result : instances_.Add(MakeCounted<TrackedInstance>(id));
}

HRESULT DebuggedComponent::RemoveInstance(InstanceId id) {
    ComPtr<TrackedInstance> found;
    const HRESULT result = FindInstance(id, found);
    return found ? instances_.Remove(*found) : result;
}

HRESULT DebuggedComponent::FindInstance(InstanceId id, ComPtr<TrackedInstance>& found) {
    return instances_.Find([id](const TrackedInstance& instance) { return instance.Id() == id; }, found);
}

}  // namespace vq::kst
