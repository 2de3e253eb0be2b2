#pragma once

// The mapping between the bridge's type codes and the runtime's column types. Any thread may call.

#include <cstdint>
#include <optional>

#include "sdk/db_values.h"
#include "sdk/provider_code.h"

namespace vq::ado {

// The longest text, in characters, and the longest blob, in bytes, that a buffer is laid out for.
inline constexpr std::uint32_t kMaxBufferedLength = 64000;

// A describe code is the finer type that the runtime is told beside the host type. The tables hold the rest.
namespace describe_code {
inline constexpr std::int32_t kVarChar = 2;
inline constexpr std::int32_t kClob = 40;
inline constexpr std::int32_t kNClob = 41;
}  // namespace describe_code

struct TypeTableRow {
    ProviderCode providerCode;
    HostColumnType hostType;
    std::uint32_t defaultLength;   // 0 when the column's own length applies
    std::uint32_t typeTableValue;  // the runtime's answer to GetTypeTableValue
    std::int32_t describeCode;
};

// The row of a code, if the table has one.
std::optional<TypeTableRow> FindTypeTableRow(ProviderCode code);

// The row of a code. A code without one is variable-length text of the column's own length.
TypeTableRow LookupTypeTable(ProviderCode code);

// Gives a row whose `typeTableValue` is still 0 another one, for every connection of the process.
void AdjustTypeTableValue(ProviderCode code, std::uint32_t value);

// The code to announce when a value of this type is bound, or asked for.
ProviderCode MapTypeCode(HostColumnType type);

// Whether the type is one of the three kinds of character text.
constexpr bool IsCharacterType(HostColumnType type) {
    return type == HostColumnType::Char || type == HostColumnType::VarChar ||
           type == HostColumnType::LongText;
}

// How the length of a text buffer is counted.
enum class LengthUnit { Bytes, Characters };

// The length of the buffer for a column of the declared length, with room for a terminator or a blob's count.
std::uint32_t AdjustBufferLength(HostColumnType type, std::uint32_t length, LengthUnit unit);

// The length of the buffer for a column of this row's code: the table's if it has one, else the adjusted one.
std::uint32_t BufferLength(const TypeTableRow& row, std::uint32_t declaredLength, LengthUnit unit);

}  // namespace vq::ado
