// The account of every block that vqshr has handed out. Any thread may call it.
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <utility>

#include "sdk/shared_services.h"

namespace vq::standin::ledger {

// The owner of the global allocator's blocks.
HostPool* Heap();

// False for the allocation that a test has ordered to fail.
bool MayAllocate();

void* Allocate(HostPool* pool, std::size_t size);
void Free(HostPool* pool, void* block);

bool Holds(const HostPool* pool, const void* block);
bool IsLive(const void* block);

void ReportFault(std::string fault);

// An object that counts as one block of the pool.
template <typename T, typename... Arguments>
T* New(HostPool* pool, Arguments&&... arguments) {
    void* block = Allocate(pool, sizeof(T));
    return block ? ::new (block) T{std::forward<Arguments>(arguments)...} : nullptr;
}

template <typename T>
void Delete(HostPool* pool, T* object) {
    object->~T();
    Free(pool, object);
}

// Whether the handle of such an object may still be used. A stale one is a fault; null is not.
inline bool IsUsable(const void* handle) {
    if (!handle) return false;
    if (IsLive(handle)) return true;
    ReportFault("use of a stale handle");
    return false;
}

}  // namespace vq::standin::ledger
