#pragma once

// The runtime's column types, and the forms that their values take in its buffers.

#include <cstddef>
#include <cstdint>

namespace vq {

// A code that is not listed has no form of its own: its values are UTF-16 text.
enum class HostColumnType : std::int16_t {
    Char = 1,         // UTF-16 text
    VarChar = 2,      // UTF-16 text
    Double = 3,       // double
    Decimal = 4,      // HostDecimal; UTF-16 text in a remote procedure call
    Int32 = 5,        // int32
    Int16 = 6,        // int16
    Date = 7,         // HostDateTime
    Time = 8,         // HostDateTime
    DateTime = 9,     // HostDateTime
    TinyInt = 11,     // uint8 as an argument, int16 in a result column
    LongText = 14,    // UTF-16 text
    Blob = 15,        // HostBlob
    Boolean = 16,     // int16, 0 or 1
    Money = 17,       // HostDecimal in a result column, UTF-16 text as an argument
    RowVersion = 18,  // UTF-16 text
    UInt16 = 19,      // uint16
    UInt32 = 20,      // uint32
    Float = 21,       // float
    Long = 22,        // int32
    Int64 = 23,       // int64
    UInt64 = 25,      // uint64
};

// The runtime's records keep a column type in a 32-bit field, of which the low half counts.
constexpr HostColumnType HostTypeOf(std::int32_t field) {
    return static_cast<HostColumnType>(static_cast<std::int16_t>(field));
}

constexpr std::int32_t HostTypeField(HostColumnType type) {
    return static_cast<std::int32_t>(type);
}

#pragma pack(push, 1)

// A date, a time of day, or both.
struct HostDateTime {
    static constexpr int kBaseYear = 1900;
    static constexpr std::int16_t kNoDate = -32767;  // in `year`
    static constexpr std::uint8_t kNoTime = 0xFF;    // in `hour`

    std::uint32_t microsecond;
    std::int16_t year;   // years since kBaseYear
    std::uint8_t month;  // 0 is January
    std::uint8_t day;    // of the month, from 1
    std::uint8_t hour;
    std::uint8_t minute;
    std::uint8_t second;
    std::uint8_t reserved;

    constexpr bool HasDate() const { return year != kNoDate; }
    constexpr bool HasTime() const { return hour != kNoTime; }
};
static_assert(sizeof(HostDateTime) == 12);
static_assert(offsetof(HostDateTime, year) == 4 && offsetof(HostDateTime, hour) == 8);

// Opaque: only HostTextToDecimal makes one and only HostDecimalToText reads one.
struct HostDecimal {
    std::uint8_t bytes[16];
};
static_assert(sizeof(HostDecimal) == 16);

// The head of a byte string. Its bytes follow it in the same block.
struct HostBlob {
    std::uint32_t count;

    static constexpr std::size_t BlockSize(std::size_t count) { return sizeof(HostBlob) + count; }

    std::uint8_t* Bytes() { return reinterpret_cast<std::uint8_t*>(this + 1); }
    const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(this + 1); }
};
static_assert(sizeof(HostBlob) == 4);

#pragma pack(pop)

}  // namespace vq
