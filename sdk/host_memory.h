// Owning types for the runtime's memory. Whatever allocates here throws std::bad_alloc when the runtime has
// no memory, so that a module handles that failure once, at its entry point.
#pragma once

#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "sdk/shared_services.h"

namespace vq {

template <typename T>
T* Allocated(T* block) {
    if (!block) throw std::bad_alloc();
    return block;
}

// The base of every class whose objects live on the runtime's global allocator.
class HostAllocated {
public:
    static void* operator new(std::size_t size) { return Allocated(HostMemAlloc(size)); }
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return HostMemAlloc(size); }
    static void operator delete(void* block) noexcept { HostMemFree(block); }
    static void operator delete(void* block, const std::nothrow_t&) noexcept { HostMemFree(block); }
};

struct HostMemDeleter {
    void operator()(void* block) const { HostMemFree(block); }
};

// A block of the global allocator.
template <typename T>
using HostPtr = std::unique_ptr<T, HostMemDeleter>;

// `count` zero-filled elements on the global allocator.
template <typename T>
HostPtr<T[]> NewHostArray(std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (count > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    void* block = Allocated(HostMemAlloc(count * sizeof(T)));
    return HostPtr<T[]>(static_cast<T*>(std::memset(block, 0, count * sizeof(T))));
}

struct PoolDeleter {
    HostPool* pool = nullptr;

    void operator()(void* block) const { HostPoolFree(pool, block); }
};

// A block of a pool. release() hands it to the runtime.
template <typename T>
using PoolPtr = std::unique_ptr<T, PoolDeleter>;
using PoolText = PoolPtr<char16_t[]>;

// A pool of the runtime, with the owner tag that goes with each allocation. Owns nothing.
struct Pool {
    HostPool* handle = nullptr;
    std::uint32_t tag = 0;

    // A zero-filled record of `size` bytes, which is more than sizeof(T) when data follows the record.
    template <typename T>
    PoolPtr<T> New(std::size_t size = sizeof(T)) const {
        static_assert(std::is_trivially_copyable_v<T>);
        void* block = Allocated(HostPoolAlloc(handle, size, tag));
        return Own(static_cast<T*>(std::memset(block, 0, size)));
    }

    // An empty text with room for `capacity` characters, its terminator among them.
    PoolText NewText(std::size_t capacity) const {
        return PoolText(New<char16_t>(capacity * sizeof(char16_t)).release(), {handle});
    }

    // A terminated copy.
    PoolText Copy(std::u16string_view text) const {
        PoolText copy = NewText(text.size() + 1);
        text.copy(copy.get(), text.size());
        return copy;
    }

    // For a record's field: frees `old`, which may be null, and answers the copy that takes its place.
    [[nodiscard]] char16_t* Replace(char16_t* old, std::u16string_view text) const {
        PoolText copy = Copy(text);
        Free(old);
        return copy.release();
    }

    template <typename T>
    PoolPtr<T> Own(T* block) const {
        return PoolPtr<T>(block, {handle});
    }

    void Free(void* block) const {
        if (block) HostPoolFree(handle, block);
    }
};

// The items of a list, for a range-based for. It moves the list's one cursor, so walks of the same list
// cannot nest; ItemsOf has no such limit.
template <typename T>
class ListRange {
public:
    struct Cursor {
        HostList* list;
        T* item;

        T& operator*() const { return *item; }
        void operator++() { item = static_cast<T*>(HostListNext(list)); }
        bool operator==(std::nullptr_t) const { return item == nullptr; }
    };

    explicit ListRange(HostList* list) : list_(list) {}

    Cursor begin() const { return {list_, list_ ? static_cast<T*>(HostListFirst(list_)) : nullptr}; }
    std::nullptr_t end() const { return nullptr; }

private:
    HostList* list_;
};

template <typename T>
std::vector<T*> ItemsOf(HostList* list) {
    std::vector<T*> items;
    for (T& item : ListRange<T>(list)) items.push_back(&item);
    return items;
}

// Null for an empty list.
template <typename T>
T* FirstItemOf(HostList* list) {
    return ListRange<T>(list).begin().item;
}

// A list of pool records that is freed with them, unless Release hands it to the runtime.
template <typename T>
class PoolList {
public:
    // Frees what a record points to, but not the record.
    using FreeContents = void (*)(Pool pool, T& record);

    explicit PoolList(Pool pool, FreeContents freeContents = nullptr)
        : pool_(pool), freeContents_(freeContents), list_(Allocated(HostListCreate(pool.handle, pool.tag))) {}

    // Takes over a list of that pool.
    PoolList(Pool pool, FreeContents freeContents, HostList* list)
        : pool_(pool), freeContents_(freeContents), list_(list) {}

    PoolList(PoolList&& other) noexcept
        : pool_(other.pool_), freeContents_(other.freeContents_), list_(other.Release()) {}

    PoolList& operator=(PoolList&& other) noexcept {
        std::swap(pool_, other.pool_);
        std::swap(freeContents_, other.freeContents_);
        std::swap(list_, other.list_);
        return *this;
    }

    ~PoolList() {
        if (!list_) return;
        if (freeContents_)
            for (T& record : Items()) freeContents_(pool_, record);
        HostListDestroyAll(list_);
    }

    // Appends a zero-filled record, for the caller to fill.
    T& Append() { return Append(pool_.New<T>()); }

    T& Append(PoolPtr<T> record) {
        if (HostListAppend(list_, record.get())) return *record.release();
        if (freeContents_) freeContents_(pool_, *record);
        throw std::bad_alloc();
    }

    ListRange<T> Items() const { return ListRange<T>(list_); }
    bool Empty() const { return HostListFirst(list_) == nullptr; }
    HostList* Get() const { return list_; }
    [[nodiscard]] HostList* Release() { return std::exchange(list_, nullptr); }

private:
    Pool pool_;
    FreeContents freeContents_;
    HostList* list_;
};

}  // namespace vq
