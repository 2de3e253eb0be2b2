#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "sdk/host_memory.h"

namespace vq::kst {

// A growable table on the runtime's allocator. A removal moves the last entry into the freed place, so order
// is not kept; an empty table holds no storage. Any change invalidates references to entries.
template <typename Entry>
class DebugTable {
public:
    static constexpr std::size_t kGrowBy = 15;

    DebugTable() = default;
    ~DebugTable() { RemoveAll(); }
    DebugTable(const DebugTable&) = delete;
    DebugTable& operator=(const DebugTable&) = delete;

    std::size_t Size() const { return size_; }
    std::size_t Capacity() const { return capacity_; }
    Entry& ElementAt(std::size_t index) { return data_[index]; }

    Entry* begin() { return data_; }
    Entry* end() { return data_ + size_; }

    // The first entry that `matches`, or null.
    Entry* Find(auto matches) {
        Entry* const found = std::find_if(begin(), end(), matches);
        return found == end() ? nullptr : found;
    }

    // Throws std::bad_alloc, and then leaves the table as it was.
    Entry& Append(Entry entry) {
        if (size_ == capacity_) Grow();
        return *std::construct_at(data_ + size_++, std::move(entry));
    }

    void Remove(Entry& entry) {
        Entry& last = data_[--size_];
        if (&entry != &last) entry = std::move(last);
        std::destroy_at(&last);
        if (size_ == 0) RemoveAll();
    }

    // Asks `goes` once about each entry.
    void RemoveIf(auto goes) {
        for (std::size_t index = 0; index < size_;) {
            if (goes(data_[index]))
                Remove(data_[index]);
            else
                ++index;
        }
    }

    void RemoveAll() {
        ReplaceStorage(nullptr, 0);
        size_ = 0;
    }

private:
    static_assert(std::is_nothrow_move_constructible_v<Entry>);

    void Grow() {
        const std::size_t capacity = capacity_ + kGrowBy;
        auto* const data = static_cast<Entry*>(Allocated(HostMemAlloc(capacity * sizeof(Entry))));
        std::uninitialized_move(begin(), end(), data);
        ReplaceStorage(data, capacity);
    }

    void ReplaceStorage(Entry* data, std::size_t capacity) {
        std::destroy(begin(), end());
        HostMemFree(data_);
        data_ = data;
        capacity_ = capacity;
    }

    Entry* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace vq::kst
