#pragma once

#include <cstdint>

namespace vq {

// How the data bridge names the type of a column, a parameter or a bound value. Codes from 200 up belong to
// one server only. A provider may report a code that is not listed.
enum class ProviderCode : std::int32_t {
    None = 0,
    VarChar = 1,
    Char = 2,
    NChar = 3,
    NVarChar = 4,
    Boolean = 5,
    Text = 6,
    NText = 7,
    Decimal = 8,
    Money = 9,
    Numeric = 10,
    VarNumeric = 11,
    Float = 12,
    Double = 13,
    Int32 = 14,
    UInt32 = 15,
    Int16 = 16,
    UInt16 = 17,
    Int8 = 18,
    TinyInt = 19,
    Int64 = 20,
    UInt64 = 21,
    OracleDate = 22,
    Date = 23,
    Time = 24,
    DateTime = 25,
    Binary = 26,
    VarBinary = 27,
    Image = 28,
    Guid = 29,
    SqlVariant = 30,
    Xml = 31,
    VarCharMax = 32,
    NVarCharMax = 33,
    VarBinaryMax = 34,
    DateTime2 = 35,
    SmallMoney = 200,
    SmallDateTime = 201,
    RowVersion = 202,
    SysName = 203,
    LongSysName = 204,
    UniChar = 205,
    UniVarChar = 206,
    OracleFloat = 207,
    BFile = 208,
    Long = 209,
    LongRaw = 210,
    RowId = 212,
    OtherInt64 = 213,
    OtherVarChar = 214,
    IntervalYearToMonth = 215,
    IntervalDayToSecond = 216,
};

// The code as the runtime's records and the bridge's arrays hold it.
constexpr std::int32_t ProviderCodeField(ProviderCode code) {
    return static_cast<std::int32_t>(code);
}

}  // namespace vq
