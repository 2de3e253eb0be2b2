/*
 * Keeps a list of pointers with one cursor in the list itself, so two walks over the same list
 * disturb each other. HostListFirst restarts the cursor, HostListNext moves it on, and
 * HostListDeleteCurrent removes the item last returned.
 */
#include <vector>

#include "standins/vqshr/ledger.h"

namespace vq {

namespace ledger = standin::ledger;

struct HostList {
    // The list is a block of this pool, and items that the list is to free must come from it too.
    HostPool* pool;
    std::vector<void*> items;
    std::size_t next = 0;  // the item after the cursor
};

VQ_EXPORT HostList* VQ_CALL HostListCreate(HostPool* pool, std::uint32_t /*tag*/) {
    return ledger::New<HostList>(pool, pool);
}

VQ_EXPORT bool VQ_CALL HostListAppend(HostList* list, void* item) {
    if (!ledger::IsUsable(list) || !ledger::MayAllocate()) return false;
    list->items.push_back(item);
    return true;
}

VQ_EXPORT void* VQ_CALL HostListFirst(HostList* list) {
    if (!ledger::IsUsable(list)) return nullptr;
    list->next = 0;
    return HostListNext(list);
}

VQ_EXPORT void* VQ_CALL HostListNext(HostList* list) {
    // Running off the end leaves `next` at size + 1, where it stays, so the cursor is then on no
    // item.
    if (!list || list->next > list->items.size()) return nullptr;
    const std::size_t index = list->next++;
    return index < list->items.size() ? list->items[index] : nullptr;
}

VQ_EXPORT void VQ_CALL HostListDeleteCurrent(HostList* list) {
    if (!ledger::IsUsable(list)) return;
    if (list->next == 0 || list->next > list->items.size())
        return ledger::ReportFault("deletion from a list whose cursor is on no item");
    // Stepping back first keeps the walk whole: after deleting the second of three items, the next
    // call returns the third.
    const auto current = list->items.begin() + static_cast<std::ptrdiff_t>(--list->next);
    ledger::Free(list->pool, *current);
    list->items.erase(current);
}

// Leaves the items to the caller, unlike HostListDestroyAll, which frees them first.
VQ_EXPORT void VQ_CALL HostListDestroy(HostList* list) {
    if (ledger::IsUsable(list)) ledger::Delete(list->pool, list);
}

VQ_EXPORT void VQ_CALL HostListDestroyAll(HostList* list) {
    if (!ledger::IsUsable(list)) return;
    for (void* item : list->items) ledger::Free(list->pool, item);
    ledger::Delete(list->pool, list);
}

}  // namespace vq
