// Answers both listing requests with more names than a list can hold: "name 1000", "name 1001" and so on.

#include "platform/text.h"
#include "sdk/db_profile.h"
#include "sdk/db_request.h"
#include "sdk/host_memory.h"

namespace vq {
namespace {

constexpr int kFirst = 1000;
constexpr int kEnd = 1250;

std::u16string Name(int number) {
    return u"name " + platform::NumberText(number);
}

void ListProviders(DbRequest& request) {
    for (int number = kFirst; number < kEnd; ++number) {
        const std::u16string name = Name(number);
        char16_t* copy = NewHostArray<char16_t>(name.size() + 1).release();
        name.copy(copy, name.size());
        HostListAppend(request.interfaceList, copy);
    }
}

// Two entries without a name come first.
void ListDataSources(DbRequest& request) {
    const Pool pool = {request.pool};
    PoolList<DataSourceEntry> entries(pool);
    entries.Append();
    entries.Append().name = pool.Copy(u"").release();
    for (int number = kFirst; number < kEnd; ++number) {
        entries.Append() = {pool.Copy(Name(number)).release(), pool.Copy(u"driver").release()};
    }
    request.SetResult(entries.Release());
}

}  // namespace

VQ_EXPORT std::int32_t VQ_CALL VQ_DB_Rout(DbRequest* request) {
    if (request->functionCode == FunctionCode::ListOleDbProviders) ListProviders(*request);
    if (request->functionCode == FunctionCode::ListOdbcDataSources) ListDataSources(*request);
    return 0;
}

}  // namespace vq
