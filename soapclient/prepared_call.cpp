#include "soapclient/prepared_call.h"

namespace vq::soap {

PreparedCall::PreparedCall(HostSession& session, HostObject object, const char16_t* name,
                           const char16_t* signature)
    : session_(session), object_(object) {
    HostClass hostClass = session.ClassOfObject(object);
    method_ = session.LookupMethod(hostClass, name, HostRoutineKind::Function, signature, /*publicOnly=*/0);
    if (method_ == kNoMethod) return;
    state_ =
        session.PrepareCall(hostClass, method_, &info_) == HostResult::Ok ? State::Ready : State::NotPrepared;
}

PreparedCall::~PreparedCall() {
    if (state_ == State::Ready) session_.ReleaseCall(&info_);
}

}  // namespace vq::soap
