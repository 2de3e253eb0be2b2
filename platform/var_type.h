#pragma once

#include <cstdint>

namespace vq::platform {

// The type tag of a Variant and of the elements of a SafeArray, with the values of COM's VARTYPE.
enum class VarType : std::uint16_t {
    Empty = 0,
    Null = 1,
    Int16 = 2,
    Int32 = 3,
    Float = 4,
    Double = 5,
    Bstr = 8,
    Dispatch = 9,
    Bool = 11,
    Variant = 12,  // only as the element type of an array
    Unknown = 13,
    UInt8 = 17,
    UInt16 = 18,
    UInt32 = 19,
    Int64 = 20,
    UInt64 = 21,
    Int = 22,  // the machine's int: 32 bits, like Int32

    ArrayFlag = 0x2000,  // combined with the element type
    Int32Array = ArrayFlag | Int32,
    VariantArray = ArrayFlag | Variant,
    ByteArray = ArrayFlag | UInt8,
};

constexpr VarType ArrayOf(VarType element) {
    return static_cast<VarType>(static_cast<unsigned>(VarType::ArrayFlag) | static_cast<unsigned>(element));
}

constexpr bool IsArrayType(VarType type) {
    return ArrayOf(type) == type;
}

}  // namespace vq::platform
