#include <map>

#include "platform/text.h"
#include "standins/vqshr/ledger.h"

namespace vq {

namespace ledger = standin::ledger;

struct HostSortedTable {
    using Items = std::multimap<std::u16string, void*>;

    HostPool* pool;
    SortKeyGetter keyOf;
    bool unique;
    Items items;
    Items::iterator next = items.end();  // the item after the cursor
};

namespace {

std::u16string Folded(const char16_t* key) {
    return platform::AsciiLowered(platform::ViewOf(key));
}

}  // namespace

VQ_EXPORT HostSortedTable* VQ_CALL HostSortedTableCreate(std::uint32_t flags, SortKeyGetter keyOf,
                                                         std::int32_t unique, std::int32_t /*reserved*/,
                                                         HostPool* pool, std::uint32_t /*tag*/) {
    if (flags != kSortedByText) ledger::ReportFault("a sorted table of an unknown kind");
    return ledger::New<HostSortedTable>(pool, pool, keyOf, unique != 0);
}

VQ_EXPORT HRESULT VQ_CALL HostSortedTableInsert(HostSortedTable* table, void* item) {
    if (!ledger::IsUsable(table)) return kBadPointer;
    std::u16string key = Folded(table->keyOf(item));
    if (table->unique && table->items.contains(key)) return kFalse;
    if (!ledger::MayAllocate()) return kOutOfMemory;
    table->items.emplace(std::move(key), item);
    return kOk;
}

VQ_EXPORT void* VQ_CALL HostSortedTableFirst(HostSortedTable* table) {
    if (!ledger::IsUsable(table)) return nullptr;
    table->next = table->items.begin();
    return HostSortedTableNext(table);
}

VQ_EXPORT void* VQ_CALL HostSortedTableNext(HostSortedTable* table) {
    if (!table || table->next == table->items.end()) return nullptr;
    return table->next++->second;
}

VQ_EXPORT void VQ_CALL HostSortedTableDestroy(HostSortedTable* table) {
    if (ledger::IsUsable(table)) ledger::Delete(table->pool, table);
}

VQ_EXPORT void* VQ_CALL HostCatalogFindFirst(HostSortedTable* table, const char16_t* name) {
    if (!ledger::IsUsable(table)) return nullptr;
    table->next = table->items.lower_bound(Folded(name));
    return HostCatalogFindNext(table, name);
}

VQ_EXPORT void* VQ_CALL HostCatalogFindNext(HostSortedTable* table, const char16_t* name) {
    if (!table || table->next == table->items.end() || table->next->first != Folded(name)) return nullptr;
    return HostSortedTableNext(table);
}

}  // namespace vq
