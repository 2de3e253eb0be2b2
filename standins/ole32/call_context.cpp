// COM's context of the call that a thread is serving.
#include <utility>

#include "platform/unknown.h"

namespace vq::standin {
namespace {

thread_local Unknown* callContext = nullptr;

}  // namespace

VQ_EXPORT HRESULT VQ_CALL CoSwitchCallContext(Unknown* context, Unknown** previous) {
    *previous = std::exchange(callContext, context);
    return kOk;
}

VQ_EXPORT HRESULT VQ_CALL CoGetCallContext(const Guid& id, void** context) {
    return callContext ? callContext->QueryInterface(id, context) : kFail;
}

}  // namespace vq::standin
