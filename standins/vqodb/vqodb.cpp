// The runtime's ODBC interface, as far as the profile pages use it: it lists the driver manager's data
// sources.

#include "platform/text.h"
#include "sdk/db_profile.h"
#include "sdk/db_request.h"
#include "sdk/host_memory.h"
#include "standins/odbc/data_sources.h"

namespace vq {
namespace {

void FreeTexts(Pool pool, DataSourceEntry& entry) {
    pool.Free(entry.name);
    pool.Free(entry.description);
}

}  // namespace

VQ_EXPORT std::int32_t VQ_CALL VQ_DB_Rout(DbRequest* request) try {
    request->returnCode = ReturnCode::Error;
    if (request->functionCode != FunctionCode::ListOdbcDataSources) return 0;
    const Pool pool = {request->pool, request->ownerTag};
    PoolList<DataSourceEntry> entries(pool, FreeTexts);
    for (const auto& [name, driver] : standin::odbc::ListDataSources()) {
        DataSourceEntry& entry = entries.Append();
        entry.name = pool.Copy(platform::Utf8ToUtf16(name)).release();
        entry.description = pool.Copy(platform::Utf8ToUtf16(driver)).release();
    }
    request->SetResult(entries.Release());
    request->returnCode = ReturnCode::Success;
    return 0;
} catch (const std::exception&) {
    return 0;
}

}  // namespace vq
