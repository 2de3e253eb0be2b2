/*
 * Exports two factories callable from C that allocate with nothrow `new`, so an exhausted heap
 * gives null, not an exception.
 */
#include "standins/vqvm/component.h"

namespace vq::standin {

VQ_EXPORT void* VQ_CDECL new_VQ_Component() {
    return new (std::nothrow) Component;
}

VQ_EXPORT void* VQ_CDECL new_KstComponent(char16_t* text) {
    // Takes ownership before allocating, so the text is released even when no component can be
    // made.
    HostPtr<char16_t[]> owned(text);
    return new (std::nothrow) Component{{}, std::move(owned)};
}

}  // namespace vq::standin
