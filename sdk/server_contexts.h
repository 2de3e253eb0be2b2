// The two COM interfaces through which a component learns who is calling it.
#pragma once

#include <cstdint>

#include "platform/bstr.h"
#include "platform/unknown.h"

namespace vq {

// What the server's GetObjectContext hands out, laid out as IObjectContext. The server keeps it.
class ObjectContext : public Unknown {
public:
    virtual void VQ_CALL Reserved3() {}
    virtual void VQ_CALL Reserved4() {}
    virtual void VQ_CALL Reserved5() {}
    virtual void VQ_CALL Reserved6() {}
    virtual void VQ_CALL Reserved7() {}
    virtual void VQ_CALL Reserved8() {}
    virtual std::int32_t VQ_CALL IsSecurityEnabled() = 0;
    virtual HRESULT VQ_CALL IsCallerInRole(platform::BstrView role, std::int32_t* isInRole) = 0;

protected:
    ~ObjectContext() = default;
};

// What CoGetCallContext hands out: IServerSecurity.
class ServerSecurity : public Unknown {
public:
    static constexpr Guid kId = {0x13e, 0, 0, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};

    virtual void VQ_CALL Reserved3() {}
    virtual HRESULT VQ_CALL ImpersonateClient() = 0;
    virtual HRESULT VQ_CALL RevertToSelf() = 0;
    virtual std::int32_t VQ_CALL IsImpersonating() = 0;

protected:
    ~ServerSecurity() = default;
};

}  // namespace vq
