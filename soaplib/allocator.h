#pragma once

#include <cstddef>
#include <limits>

#include "soaplib/exception.h"

namespace soaplib {

// The library's heap. Gives null when the block cannot be had.
[[nodiscard]] void* soaplib_malloc(std::size_t size) noexcept;

// Gives back a block of soaplib_malloc; null is ignored.
void soaplib_free(void* block) noexcept;

// Puts a standard container on the library's heap. Throws SOAPMemoryException when that runs out.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class Other>
    constexpr Allocator(const Allocator<Other>& /*other*/) noexcept {}

    [[nodiscard]] T* allocate(std::size_t count) {
        const bool fits = count <= std::numeric_limits<std::size_t>::max() / sizeof(T);
        void* block = fits ? soaplib_malloc(count * sizeof(T)) : nullptr;
        if (block == nullptr) throw SOAPMemoryException();
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t /*count*/) noexcept { soaplib_free(block); }

    friend bool operator==(const Allocator&, const Allocator&) = default;
};

}  // namespace soaplib
