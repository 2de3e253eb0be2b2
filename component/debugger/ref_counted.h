#pragma once

#include <atomic>
#include <cstdint>
#include <new>
#include <utility>

#include "platform/unknown.h"
#include "sdk/host_memory.h"

namespace vq::kst {

// An object on the runtime's allocator that goes with its last reference. It starts with none. Any thread may
// take and drop references.
class DbgRefCounted : public Unknown, public HostAllocated {
public:
    DbgRefCounted(const DbgRefCounted&) = delete;
    DbgRefCounted& operator=(const DbgRefCounted&) = delete;

    HRESULT VQ_CALL QueryInterface(const Guid& /*id*/, void** object) override {
        *object = nullptr;
        return kNoInterface;
    }

    std::uint32_t VQ_CALL AddRef() final { return ++refCount_; }

    std::uint32_t VQ_CALL Release() final {
        const std::uint32_t left = --refCount_;
        if (left == 0) delete this;
        return left;
    }

    std::uint32_t GetRefCount() const { return refCount_; }

protected:
    DbgRefCounted() = default;
    virtual ~DbgRefCounted() = default;

private:
    std::atomic<std::uint32_t> refCount_ = 0;
};

// One more reference to `object`, which may be null.
template <typename T>
ComPtr<T> Retain(T* object) {
    if (object) object->AddRef();
    return ComPtr<T>(object);
}

// Null when the runtime has no memory.
template <typename T, typename... Arguments>
ComPtr<T> MakeCounted(Arguments&&... arguments) {
    return Retain(new (std::nothrow) T(std::forward<Arguments>(arguments)...));
}

}  // namespace vq::kst
