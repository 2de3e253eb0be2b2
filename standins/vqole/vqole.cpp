// The runtime's OLE DB interface, as far as the profile pages use it. There is no OLE DB behind it, so it
// lists the providers of a typical machine.

#include "sdk/db_request.h"
#include "sdk/host_memory.h"

namespace vq {

VQ_EXPORT std::int32_t VQ_CALL VQ_DB_Rout(DbRequest* request) try {
    request->returnCode = ReturnCode::Error;
    if (request->functionCode != FunctionCode::ListOleDbProviders) return 0;
    for (const std::u16string_view provider : {u"SQLOLEDB", u"MSDASQL", u"OraOLEDB.Oracle"}) {
        HostPtr<char16_t[]> name = NewHostArray<char16_t>(provider.size() + 1);
        provider.copy(name.get(), provider.size());
        if (!HostListAppend(request->interfaceList, name.get())) return 0;
        static_cast<void>(name.release());
    }
    request->returnCode = ReturnCode::Success;
    return 0;
} catch (const std::bad_alloc&) {
    return 0;
}

}  // namespace vq
