#pragma once

// The records through which the runtime lends its value buffers to a database interface. The runtime owns the
// records and the buffers. A buffer that the interface may replace is a block of the request's pool.

#include <cstdint>

#include "platform/abi.h"
#include "sdk/db_values.h"

namespace vq {

// Values of a null indicator.
inline constexpr std::int32_t kNullIndicator = -1;
inline constexpr std::int32_t kValueIndicator = 0;

// Values of the indicator of one array element.
inline constexpr std::uint16_t kNullElement = 0xFFFF;
inline constexpr std::uint16_t kValueElement = 0;

#pragma pack(push, 1)

// One entry of a request's `bindings` array. Describing fills in the type and the length, the runtime then
// attaches the buffer and the indicator, and each fetch writes to those. A long text or a blob that does not
// fit replaces the buffer.
struct NextResultColumn {
    void* value;
    std::int32_t* nullIndicator;
    std::uint32_t length;   // of the buffer, in bytes
    std::int32_t hostType;  // a HostColumnType
    std::int32_t providerCode;
    std::uint8_t reserved1[4];
    std::int32_t scale;
    std::uint8_t reserved2[72];
};
VQ_ASSERT_OFFSET(NextResultColumn, nullIndicator, 0x04);
VQ_ASSERT_OFFSET(NextResultColumn, length, 0x08);
VQ_ASSERT_OFFSET(NextResultColumn, hostType, 0x0c);
VQ_ASSERT_OFFSET(NextResultColumn, providerCode, 0x10);
VQ_ASSERT_OFFSET(NextResultColumn, scale, 0x18);
VQ_ASSERT_SIZE(NextResultColumn, 100);

// One argument of a bound statement or of a remote procedure call. A request's argument block is a HostList
// of them, in argument order.
struct BindArgument {
    void* value;             // in the form of its host type; the first element of an array
    std::int32_t indicator;  // kNullIndicator or kValueIndicator
    std::uint32_t length;    // in bytes: of the buffer of a text or a blob, or of one element of an array
    std::uint8_t reserved1[4];
    std::int32_t hostType;  // a HostColumnType
    std::uint8_t reserved2[20];
    std::uint16_t isOutput;
    std::uint16_t isArray;
    std::uint8_t reserved3[2];
    std::uint16_t isFixedBuffer;  // a VarChar buffer that may not be replaced by a larger one
    std::uint8_t reserved4[4];
    std::int32_t elementCount;
    std::uint8_t reserved5[4];
    std::uint16_t* elementIndicators;  // kNullElement or kValueElement for each element
};
VQ_ASSERT_OFFSET(BindArgument, indicator, 0x04);
VQ_ASSERT_OFFSET(BindArgument, length, 0x08);
VQ_ASSERT_OFFSET(BindArgument, hostType, 0x10);
VQ_ASSERT_OFFSET(BindArgument, isOutput, 0x28);
VQ_ASSERT_OFFSET(BindArgument, isArray, 0x2a);
VQ_ASSERT_OFFSET(BindArgument, isFixedBuffer, 0x2e);
VQ_ASSERT_OFFSET(BindArgument, elementCount, 0x34);
VQ_ASSERT_OFFSET(BindArgument, elementIndicators, 0x3c);

#pragma pack(pop)

}  // namespace vq
