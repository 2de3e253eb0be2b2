// The handles, codes and small records of the runtime's native-extension interface.
//
// A handle is opaque and belongs to the runtime; a null handle means "none". A handle that the runtime gives
// out during a native call is good until that call returns. What the extension has not stored by then (in
// an argument, a result, a field or an array item) is dropped by the runtime, so an extension frees nothing.
// Class and group handles last as long as the session.
#pragma once

#include <cstdint>

namespace vq {

using HostGroup = struct HostGroupHandle*;
using HostClass = struct HostClassHandle*;
using HostObject = struct HostObjectHandle*;
using HostArray = struct HostArrayHandle*;
using HostString = struct HostStringHandle*;
using HostBlob = struct HostBlobHandle*;
using HostDecimal = struct HostDecimalHandle*;
using HostDate = struct HostDateHandle*;
using HostTime = struct HostTimeHandle*;
using HostDateTime = struct HostDateTimeHandle*;

// Zero is false, anything else is true.
using HostBool = std::int16_t;

constexpr HostBool ToHostBool(bool value) {
    return value ? 1 : 0;
}

using HostFieldId = std::uint16_t;
using HostMethodId = std::uint16_t;
inline constexpr HostFieldId kNoField = 0xFFFF;
inline constexpr HostMethodId kNoMethod = 0xFFFF;

// An operation that fails has changed nothing.
enum class HostResult : std::int32_t {
    Ok = 0,
    OutOfMemory = -1,
    TypeMismatch = -2,
    InvalidArgument = -3,
};

// For an array, the type of its items.
enum class HostValueType : std::int16_t {
    None = 0,
    Integer = 1,
    Long = 2,
    Real = 3,
    Double = 4,
    Decimal = 5,
    String = 6,
    Boolean = 7,
    Untyped = 8,
    UInt = 9,
    ULong = 10,
    Blob = 11,
    Date = 12,
    Time = 13,
    DateTime = 14,
    Char = 18,
    LongLong = 20,
    Byte = 21,
    Object = 0x4000,  // an instance of any class or structure type
};

enum class HostGroupKind : std::int32_t {
    Proxy = 4,
    Structure = 5,
    Object = 6,
};

enum class HostRoutineKind : std::int32_t {
    Function = 0,
};

enum class HostArrayKind : std::int32_t {
    Bounded = 0,
    Unbounded = 1,
};

struct HostArrayDescription {
    HostArrayKind kind;
    HostValueType itemType;
};

}  // namespace vq
