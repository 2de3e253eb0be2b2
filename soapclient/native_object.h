// What the module's host classes have in common.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/native_extension.h"

namespace vq::soap {

// What a function tells the script.
enum class ResultCode : std::int32_t {
    Success = 0,
    BadArgument = 50,
    NoSuchProxy = 100,
    ProxyNotCreated = 101,
};

// One call of a host class's function. Arguments count from 0; one that the call lacks reads as none.
class MethodCall {
public:
    MethodCall(HostSession& session, HostCallInfo& info) : session_(session), info_(info) {}

    HostSession& Session() const { return session_; }

    std::int32_t ArgumentCount() const { return info_.arguments->Count(); }
    HostValue* Argument(std::int32_t index) const;
    // None also for a null string.
    std::optional<std::u16string> Text(std::int32_t index) const;
    std::optional<std::int32_t> Long(std::int32_t index) const;
    std::optional<HostBool> Boolean(std::int32_t index) const;

    HostValue& Result() const { return *info_.result; }
    void Report(ResultCode code) const;
    // The result is null when the runtime has no room for the text.
    void ReturnText(const std::u16string& text) const;

private:
    HostSession& session_;
    HostCallInfo& info_;
};

// An object that the runtime owns through `Interface`, and drops by either of its two deleting slots.
template <typename Interface>
class RuntimeOwned : public Interface {
public:
    RuntimeOwned() = default;
    RuntimeOwned(const RuntimeOwned&) = delete;
    RuntimeOwned& operator=(const RuntimeOwned&) = delete;
    virtual ~RuntimeOwned() = default;

    void VQ_CALL Release() final { delete this; }
    void VQ_CALL DeletingDestructor() final { delete this; }
};

// The native half of a host class's object. It answers the runtime with Ok whatever happens: a function
// speaks to the script only through its result, which is null when the module ran out of memory.
class NativeObject : public RuntimeOwned<IVQX_NonVisualObject> {
public:
    HostResult VQ_CALL HandleCall(HostSession* session, HostObject object, HostMethodId method,
                                  HostCallInfo* call) final;

private:
    // An unknown id does nothing.
    virtual void Dispatch(HostMethodId method, const MethodCall& call) = 0;
};

}  // namespace vq::soap
