// Strings and arrays, laid out as on Windows: what describes a block lies just in front of it.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/automation_system.h"

namespace vq::platform::automation {
namespace {

constexpr std::uint16_t kHasElementType = 0x0080;
constexpr std::uint16_t kHoldsVariants = 0x0800;

// The elements follow in the same allocation.
struct ArrayBlock {
    std::uint32_t padding;
    std::uint32_t elementType;
    SafeArrayHeader header;
};
static_assert(sizeof(ArrayBlock) % alignof(Variant) == 0);

const ArrayBlock* BlockOf(const SafeArrayHeader& array) {
    const auto* header = reinterpret_cast<const std::byte*>(&array);
    return reinterpret_cast<const ArrayBlock*>(header - offsetof(ArrayBlock, header));
}

std::uint32_t SizeOf(VarType element) {
    switch (element) {
    case VarType::Variant: return sizeof(Variant);
    case VarType::Int32: return sizeof(std::int32_t);
    default: return sizeof(std::uint8_t);
    }
}

Variant* VariantsOf(const SafeArrayHeader& array) {
    return (array.features & kHoldsVariants) != 0 ? static_cast<Variant*>(array.data) : nullptr;
}

}  // namespace

char16_t* AllocateString(std::uint32_t length) {
    const std::uint32_t bytes = length * static_cast<std::uint32_t>(sizeof(char16_t));
    auto* block = static_cast<std::uint32_t*>(std::malloc(sizeof bytes + bytes + sizeof(char16_t)));
    if (!block) return nullptr;
    *block = bytes;
    auto* chars = reinterpret_cast<char16_t*>(block + 1);
    chars[length] = 0;
    return chars;
}

void FreeString(char16_t* chars) {
    std::free(reinterpret_cast<std::uint32_t*>(chars) - 1);
}

SafeArrayHeader* CreateArray(VarType element, std::uint32_t size) {
    const std::uint32_t elementSize = SizeOf(element);
    const std::size_t bytes = std::size_t{size} * elementSize;
    auto* block = static_cast<ArrayBlock*>(std::malloc(sizeof(ArrayBlock) + bytes));
    if (!block) return nullptr;
    block->elementType = static_cast<std::uint32_t>(element);
    block->header = {1, kHasElementType, elementSize, 0, block + 1, size, 0};
    if (element == VarType::Variant) {
        block->header.features |= kHoldsVariants;
        std::uninitialized_value_construct_n(VariantsOf(block->header), size);
    } else {
        std::memset(block->header.data, 0, bytes);
    }
    return &block->header;
}

SafeArrayHeader* CopyArray(const SafeArrayHeader& array) {
    std::unique_ptr<SafeArrayHeader, decltype(&DestroyArray)> copy(
        CreateArray(ElementType(array), array.size), DestroyArray);
    if (!copy) return nullptr;
    if (const Variant* elements = VariantsOf(array)) {
        std::copy_n(elements, array.size, VariantsOf(*copy));
    } else {
        std::memcpy(copy->data, array.data, std::size_t{array.size} * array.elementSize);
    }
    return copy.release();
}

void DestroyArray(SafeArrayHeader* array) {
    if (Variant* elements = VariantsOf(*array)) std::destroy_n(elements, array->size);
    std::free(const_cast<ArrayBlock*>(BlockOf(*array)));
}

VarType ElementType(const SafeArrayHeader& array) {
    return static_cast<VarType>(BlockOf(array)->elementType);
}

}  // namespace vq::platform::automation
