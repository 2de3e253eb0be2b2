#include <cstring>
#include <initializer_list>
#include <map>
#include <mutex>

#include "platform/text.h"
#include "sdk/db_bindings.h"
#include "sdk/db_request.h"
#include "sdk/db_schema_records.h"
#include "sdk/host_memory.h"
#include "standins/vqshr/control.h"
#include "standins/vqshr/ledger.h"

namespace vq {
namespace {

namespace ledger = standin::ledger;

struct State {
    std::mutex mutex;
    std::map<std::u16string, std::u16string> registeredInterfaces;
    std::map<const DbRequest*, platform::Library> openInterfaces;
    std::optional<OuterJoinSyntax> outerJoinSyntax;
} state;

// For what the runtime's side attached, which a test may also keep on its stack.
void FreeThoseInPool(HostPool* pool, std::initializer_list<void*> blocks) {
    for (void* block : blocks)
        if (ledger::Holds(pool, block)) ledger::Free(pool, block);
}

}  // namespace

VQ_EXPORT void VQ_CALL HostFreeDescribeList(DbRequest* request) {
    for (const ColumnRecord& column : ListRange<ColumnRecord>(request->describeList)) {
        for (char16_t* text : {column.name, column.comment, column.typeName, column.label, column.heading,
                               column.displayFormat, column.validationRule, column.initialValue,
                               column.previousName, column.editStyle, column.defaultValue})
            ledger::Free(request->pool, text);
        FreeThoseInPool(request->pool, {column.valueBuffer, column.nullIndicator});
    }
    HostListDestroyAll(request->describeList);
    request->describeList = nullptr;
}

VQ_EXPORT void VQ_CALL HostReleaseArgBlock(DbRequest* request, void* block) {
    HostList* arguments = nullptr;
    std::memcpy(&arguments, block, sizeof(void*));
    std::memset(block, 0, sizeof(void*));
    for (BindArgument& argument : ListRange<BindArgument>(arguments))
        FreeThoseInPool(request->pool, {argument.value, argument.elementIndicators, &argument});
    HostListDestroy(arguments);
}

VQ_EXPORT DbRequest* VQ_CALL HostOpenDbInterface(HostPool* pool, std::uint32_t tag, const char16_t* name,
                                                 std::int32_t /*reserved*/, DbRequest** out) {
    *out = nullptr;
    if (platform::ViewOf(name) != u"ODBC") return nullptr;
    platform::Library library("vqodb.dll");
    const auto routine = library.Find<std::remove_pointer_t<DbInterfaceRoutine>>(kDbInterfaceRoutineName);
    DbRequest* request = routine ? ledger::New<DbRequest>(pool) : nullptr;
    if (!request) return nullptr;

    request->pool = pool;
    request->ownerTag = tag;
    request->interfaceRoutine = routine;
    const std::lock_guard lock(state.mutex);
    state.openInterfaces.emplace(request, std::move(library));
    return *out = request;
}

VQ_EXPORT void VQ_CALL HostCallDbInterface(DbRequest* request) {
    request->interfaceRoutine(request);
}

VQ_EXPORT void VQ_CALL HostFreeRequest(DbRequest* request) {
    if (!ledger::IsUsable(request)) return;
    HostFreeDescribeList(request);
    HostSqlDiscard(request);
    FreeThoseInPool(request->pool, {request->logId, request->logPass, request->databaseName,
                                    request->defaultOwner, request->dbParm, request->warningText});
    const std::lock_guard lock(state.mutex);
    state.openInterfaces.erase(request);
    ledger::Free(request->pool, request);
}

VQ_EXPORT void VQ_CALL HostSetOuterJoinSyntax(DbRequest* /*request*/, const OuterJoinSyntax* syntax) {
    const std::lock_guard lock(state.mutex);
    state.outerJoinSyntax = *syntax;
}

VQ_EXPORT HRESULT VQ_CALL HostRegisterDbInterface(const char16_t* name, const char16_t* description) {
    const std::lock_guard lock(state.mutex);
    state.registeredInterfaces[name] = description;
    return kOk;
}

VQ_EXPORT HRESULT VQ_CALL HostUnregisterDbInterface(const char16_t* name) {
    const std::lock_guard lock(state.mutex);
    return state.registeredInterfaces.erase(name) > 0 ? kOk : kFalse;
}

std::optional<std::u16string> standin::RegisteredDbInterface(const std::u16string& name) {
    const std::lock_guard lock(state.mutex);
    const auto found = state.registeredInterfaces.find(name);
    if (found == state.registeredInterfaces.end()) return std::nullopt;
    return found->second;
}

std::optional<OuterJoinSyntax> standin::TakeOuterJoinSyntax() {
    const std::lock_guard lock(state.mutex);
    return std::exchange(state.outerJoinSyntax, std::nullopt);
}

}  // namespace vq
