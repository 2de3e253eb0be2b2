#include "soaplib/allocator.h"

#include <cstdlib>

namespace soaplib {

void* soaplib_malloc(std::size_t size) noexcept {
    return std::malloc(size);
}

void soaplib_free(void* block) noexcept {
    std::free(block);
}

}  // namespace soaplib
