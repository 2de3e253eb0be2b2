// The memory of the server's ORB client library (libkscl). Texts and sequence buffers that cross a CORBA
// interface come from here. Any thread may call these.
#pragma once

#include <cstdint>

#include "platform/abi.h"

namespace vq {

// Names the element type of a buffer.
struct KstTypeDescriptor {
    const char* name;
    std::uint32_t elementSize;
};

extern "C" {

// Room for at least `count` elements, not initialised; null when there is no memory.
void* VQ_CDECL KstMemory__alloc(const KstTypeDescriptor* type, std::uint32_t count);
// The size of a block in bytes, which may be more than was asked for.
std::uint32_t VQ_CDECL KstMemory_size(const void* block);
// Frees a buffer or a text, but nothing that it points to. Accepts null.
void VQ_CDECL KstMemory__free(void* block);
// Null when there is no memory.
char* VQ_CDECL KstString_dup(const char* text);

}  // extern "C"

}  // namespace vq
