// The module's entry points, but for that of the profile pages.

#include <cstdint>

#include "adonet/dispatcher.h"
#include "platform/abi.h"
#include "sdk/shared_services.h"

namespace {

constexpr char16_t kInterfaceName[] = u"ADO";

}  // namespace

VQ_EXPORT std::int32_t VQ_CALL VQ_DB_Rout(vq::DbRequest* request) {
    return request ? static_cast<std::int32_t>(vq::ado::Dispatch(*request)) : 0;
}

// The runtime's loader expects a Windows exit procedure.
VQ_EXPORT void VQ_CALL WEP(std::int32_t /*reason*/) {}

VQ_EXPORT vq::HRESULT VQ_CALL DllRegisterServer() {
    return vq::HostRegisterDbInterface(kInterfaceName, u"Microsoft ADO.NET");
}

VQ_EXPORT vq::HRESULT VQ_CALL DllUnregisterServer() {
    return vq::HostUnregisterDbInterface(kInterfaceName);
}
