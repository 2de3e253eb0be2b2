#pragma once

#include "sdk/host_session.h"

namespace vq::soap {

// One call from the module to a function of a script object.
class PreparedCall {
public:
    enum class State { Ready, NoSuchFunction, NotPrepared };

    // The empty signature matches any function of that name.
    PreparedCall(HostSession& session, HostObject object, const char16_t* name, const char16_t* signature);
    ~PreparedCall();
    PreparedCall(const PreparedCall&) = delete;
    PreparedCall& operator=(const PreparedCall&) = delete;

    State GetState() const { return state_; }

    // These need the state Ready.
    HostValue& FirstArgument() const { return *info_.arguments->At(0); }
    HostResult Run() { return session_.CallMethod(object_, method_, &info_); }
    HostValue& Result() const { return *info_.result; }

private:
    HostSession& session_;
    HostObject object_;
    HostMethodId method_;
    HostCallInfo info_{};
    State state_ = State::NoSuchFunction;
};

}  // namespace vq::soap
