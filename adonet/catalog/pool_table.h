#pragma once

#include <utility>

#include "sdk/host_memory.h"

namespace vq::ado {

// A sorted table of pool records that is freed with them, unless Release hands it to the runtime.
template <typename T>
class PoolTable {
public:
    using FreeContents = typename PoolList<T>::FreeContents;

    enum class Keys { Repeated, Unique };

    PoolTable(Pool pool, FreeContents freeContents, SortKeyGetter keyOf, Keys keys)
        : PoolTable(pool, freeContents,
                    Allocated(HostSortedTableCreate(kSortedByText, keyOf, keys == Keys::Unique, 0,
                                                    pool.handle, pool.tag))) {}

    // Takes over a table of that pool, which may be null.
    PoolTable(Pool pool, FreeContents freeContents, HostSortedTable* table)
        : pool_(pool), freeContents_(freeContents), table_(table) {}

    PoolTable(const PoolTable&) = delete;
    PoolTable& operator=(const PoolTable&) = delete;

    ~PoolTable() {
        if (!table_) return;
        for (void* item = HostSortedTableFirst(table_); item; item = HostSortedTableNext(table_))
            Free(static_cast<T*>(item));
        HostSortedTableDestroy(table_);
    }

    // Inserts a record that starts zero-filled and that `fill` completes. Of records whose key must be
    // unique, the first one stays.
    void Insert(const auto& fill) {
        const auto free = [this](T* record) { Free(record); };
        std::unique_ptr<T, decltype(free)> record(pool_.New<T>().release(), free);
        fill(*record);
        const HRESULT hr = HostSortedTableInsert(table_, record.get());
        if (Failed(hr)) throw std::bad_alloc();
        if (hr == kOk) static_cast<void>(record.release());
    }

    HostSortedTable* Get() const { return table_; }
    [[nodiscard]] HostSortedTable* Release() { return std::exchange(table_, nullptr); }

private:
    void Free(T* record) const {
        if (freeContents_) freeContents_(pool_, *record);
        pool_.Free(record);
    }

    Pool pool_;
    FreeContents freeContents_;
    HostSortedTable* table_;
};

}  // namespace vq::ado
