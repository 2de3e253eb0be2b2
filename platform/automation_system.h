// What Bstr, SafeArray and Variant need of the system. Private to platform/.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/variant.h"

namespace vq::platform {

// A SAFEARRAY of one dimension.
struct SafeArrayHeader {
    std::uint16_t dimensions;
    std::uint16_t features;
    std::uint32_t elementSize;
    std::uint32_t locks;
    void* data;
    std::uint32_t size;
    std::int32_t lowerBound;
};

// Whatever allocates answers null when memory runs out. Any module may free what another one allocated.
namespace automation {

// The characters are not initialised; the terminator is.
char16_t* AllocateString(std::uint32_t length);
void FreeString(char16_t* chars);

// The elements are zero, or empty.
SafeArrayHeader* CreateArray(VarType element, std::uint32_t size);
SafeArrayHeader* CopyArray(const SafeArrayHeader& array);
void DestroyArray(SafeArrayHeader* array);
VarType ElementType(const SafeArrayHeader& array);

// From Empty, a number, a boolean or a text, to Int64, UInt64, Double, Bool or Bstr.
std::optional<Variant> ChangeType(const Variant& value, VarType type);

}  // namespace automation
}  // namespace vq::platform
