#include "adonet/dialect/type_table.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <iterator>

#include "adonet/dialect/type_row.h"

namespace vq::ado {
namespace {

using Code = ProviderCode;
using Host = HostColumnType;

// Provider code, host type, default length, type-table value, describe code.
constexpr TypeTableRow kTypeTable[] = {
    {Code::Int16, Host::Int16, 80, 0, 6},
    {Code::UInt16, Host::UInt16, 80, 0, 19},
    {Code::Int32, Host::Int32, 80, 0, 5},
    {Code::UInt32, Host::UInt32, 80, 0, 20},
    {Code::Float, Host::Float, 80, 0, 21},
    {Code::Double, Host::Double, 80, 0, 3},
    {Code::Money, Host::Money, 80, 0, 17},
    {Code::Boolean, Host::Boolean, 80, 0, 16},
    {Code::Guid, Host::VarChar, 78, 0, 35},
    {Code::Int8, Host::TinyInt, 80, 0, 11},
    {Code::TinyInt, Host::TinyInt, 80, 0, 11},
    {Code::Int64, Host::Int64, 80, 0, 23},
    {Code::UInt64, Host::UInt64, 80, 0, 25},
    {Code::SqlVariant, Host::Blob, 0, 0, 15},
    {Code::Binary, Host::Blob, 0, 0, 32},
    {Code::Char, Host::Char, 0, 10, 1},
    {Code::NChar, Host::Char, 0, 10, 26},
    {Code::Decimal, Host::Decimal, 80, 5, 4},
    {Code::Numeric, Host::Decimal, 80, 5, 4},
    {Code::VarNumeric, Host::Decimal, 80, 5, 4},
    {Code::OracleDate, Host::DateTime, 80, 0, 9},
    {Code::Date, Host::Date, 80, 0, 7},
    {Code::Time, Host::Time, 80, 0, 8},
    {Code::DateTime, Host::DateTime, 80, 0, 9},
    {Code::DateTime2, Host::DateTime, 80, 0, 9},
    {Code::VarChar, Host::VarChar, 0, 10, 2},
    {Code::NVarChar, Host::VarChar, 0, 10, 27},
    {Code::Text, Host::LongText, 0, 0, 14},
    {Code::NText, Host::LongText, 0, 0, 28},
    {Code::VarBinary, Host::Blob, 0, 0, 33},
    {Code::Image, Host::Blob, 0, 0, 34},
    {Code::UniChar, Host::Char, 0, 10, 26},
    {Code::UniVarChar, Host::VarChar, 0, 10, 27},
    {Code::SysName, Host::VarChar, 258, 0, 27},
    {Code::LongSysName, Host::VarChar, 512, 0, 27},
    {Code::Xml, Host::LongText, 0, 0, 29},
    {Code::VarCharMax, Host::LongText, 0, 0, 14},
    {Code::NVarCharMax, Host::LongText, 0, 0, 28},
    {Code::VarBinaryMax, Host::Blob, 0, 0, 34},
    {Code::RowVersion, Host::RowVersion, 64, 0, 18},
    {Code::SmallMoney, Host::Money, 80, 0, 31},
    {Code::SmallDateTime, Host::DateTime, 80, 0, 30},
    {Code::BFile, Host::Blob, 0, 0, 39},
    {Code::Long, Host::LongText, 0, 0, 14},
    {Code::LongRaw, Host::Blob, 0, 0, 34},
    {Code::OracleFloat, Host::Double, 80, 0, 3},
    {IdentityOf(Code::TinyInt), Host::TinyInt, 80, 0, 11},
    {IdentityOf(Code::Int16), Host::Int16, 80, 0, 6},
    {IdentityOf(Code::Int32), Host::Int32, 80, 0, 5},
    {IdentityOf(Code::Int64), Host::Int64, 80, 0, 23},
    {IdentityOf(Code::Decimal), Host::Decimal, 80, 0, 4},
    {IdentityOf(Code::Numeric), Host::Decimal, 80, 0, 4},
    {Code::OtherVarChar, Host::VarChar, 0, 0, 2},
    {Code::OtherInt64, Host::Int64, 80, 0, 23},
    {Code::IntervalYearToMonth, Host::VarChar, 80, 10, 2},
    {Code::IntervalDayToSecond, Host::VarChar, 80, 10, 2},
};

// What AdjustTypeTableValue has set, row by row. Connections on different threads share it.
std::array<std::atomic<std::uint32_t>, std::size(kTypeTable)> adjustedValues;

std::optional<std::size_t> IndexOf(ProviderCode code) {
    const auto* row = std::ranges::find(kTypeTable, code, &TypeTableRow::providerCode);
    if (row == std::end(kTypeTable)) return std::nullopt;
    return static_cast<std::size_t>(row - std::begin(kTypeTable));
}

}  // namespace

std::optional<TypeTableRow> FindTypeTableRow(ProviderCode code) {
    const auto index = IndexOf(code);
    if (!index) return std::nullopt;
    TypeTableRow row = kTypeTable[*index];
    if (row.typeTableValue == 0) row.typeTableValue = adjustedValues[*index];
    return row;
}

TypeTableRow LookupTypeTable(ProviderCode code) {
    return FindTypeTableRow(code).value_or(TypeTableRow{code, Host::VarChar, 0, 0, describe_code::kVarChar});
}

void AdjustTypeTableValue(ProviderCode code, std::uint32_t value) {
    std::uint32_t unset = 0;
    if (const auto index = IndexOf(code)) adjustedValues[*index].compare_exchange_strong(unset, value);
}

ProviderCode MapTypeCode(HostColumnType type) {
    switch (type) {
    case Host::Double: return Code::Double;
    case Host::Decimal: return Code::Decimal;
    case Host::Int16: return Code::Int16;
    case Host::Date: return Code::Date;
    case Host::Time: return Code::Time;
    case Host::DateTime: return Code::DateTime;
    case Host::TinyInt: return Code::TinyInt;
    case Host::LongText: return Code::Text;
    case Host::Blob: return Code::VarBinary;
    case Host::Boolean: return Code::Boolean;
    case Host::Money: return Code::Money;
    case Host::RowVersion: return Code::RowVersion;
    case Host::UInt16: return Code::UInt16;
    case Host::UInt32: return Code::UInt32;
    case Host::Float: return Code::Float;
    case Host::Int64: return Code::Int64;
    case Host::UInt64: return Code::UInt64;
    case Host::Int32:
    case Host::Long: return Code::Int32;
    default: return Code::VarChar;
    }
}

std::uint32_t AdjustBufferLength(HostColumnType type, std::uint32_t length, LengthUnit unit) {
    const std::uint32_t bounded = length == 0 ? kMaxBufferedLength : std::min(length, kMaxBufferedLength);
    if (type == Host::Blob) return static_cast<std::uint32_t>(HostBlob::BlockSize(bounded));
    if (!IsCharacterType(type)) return length;
    const std::uint32_t characters = bounded + 1;
    return unit == LengthUnit::Characters ? characters : characters * std::uint32_t{sizeof(char16_t)};
}

std::uint32_t BufferLength(const TypeTableRow& row, std::uint32_t declaredLength, LengthUnit unit) {
    return row.defaultLength != 0 ? row.defaultLength
                                  : AdjustBufferLength(row.hostType, declaredLength, unit);
}

}  // namespace vq::ado
