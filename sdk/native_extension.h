// What a native extension offers to the runtime: three exports, and the objects that it creates.
#pragma once

#include <cstdint>

#include "platform/abi.h"
#include "platform/library.h"
#include "sdk/host_session.h"

namespace vq {

inline constexpr std::uint32_t kNativeInterfaceVersion = 0x10A00;

// The native half of a script object. The runtime owns it, and calls it on the thread of its session.
class IVQX_UserObject {
public:
    // `method` numbers the functions of the class from 0, in the order of the extension's description.
    // What the function has to say goes into the call's result value.
    virtual HostResult VQ_CALL HandleCall(HostSession* session, HostObject object, HostMethodId method,
                                          HostCallInfo* call) = 0;
    // Both delete the object.
    virtual void VQ_CALL Release() = 0;
    virtual void VQ_CALL DeletingDestructor() = 0;

protected:
    ~IVQX_UserObject() = default;
};

class IVQX_NonVisualObject : public IVQX_UserObject {
protected:
    ~IVQX_NonVisualObject() = default;
};

// Performs the remote functions of the proxy object that it is attached to.
class IVQX_Marshaler {
public:
    virtual HostResult VQ_CALL ForwardCall(HostSession* session, HostObject proxy, const char16_t* alias,
                                           HostCallInfo* call) = 0;
    // The library that must stay loaded while the marshaler lives.
    virtual platform::ModuleHandle VQ_CALL OwningModule() = 0;
    // Both delete the marshaler.
    virtual void VQ_CALL Release() = 0;
    virtual void VQ_CALL DeletingDestructor() = 0;

protected:
    ~IVQX_Marshaler() = default;
};

// VQX_GetVersion: the version of this interface that the extension was built for.
using GetVersionFunction = std::uint32_t VQ_CALL();
// VQX_GetDescription: the extension's classes and their functions, in the script language.
using GetDescriptionFunction = const char16_t* VQ_CALL();
// VQX_CreateNonVisualObject: the native half of a new object. An unknown class leaves `created` untouched.
using CreateNonVisualObjectFunction = HostResult VQ_CALL(HostSession* session, HostObject object,
                                                         const char16_t* className,
                                                         IVQX_NonVisualObject** created);

}  // namespace vq
