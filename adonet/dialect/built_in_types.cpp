#include "adonet/dialect/built_in_types.h"

#include <limits>
#include <span>
#include <string_view>

namespace vq::ado {
namespace {

using Code = ProviderCode;
using Host = HostColumnType;

constexpr unsigned kAuto = 1U << 0U;
constexpr unsigned kLong = 1U << 1U;
constexpr unsigned kFixed = 1U << 2U;
constexpr unsigned kVersion = 1U << 3U;
constexpr unsigned kWriteKnown = 1U << 4U;

constexpr std::int32_t kHuge = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kNoLimit = -1;

// A TypeRow as constant data.
struct BuiltInType {
    std::u16string_view typeName;
    Code typeId;
    std::int32_t columnSize;
    std::u16string_view createParams;
    unsigned flags;
    std::int16_t maxScale;
    Host hostType;
    std::uint32_t defaultLength;
    std::uint32_t typeTableValue;
    Code providerCode;
    std::int32_t describeCode;
};

// Each table lists its types in the order in which the server's releases brought them.

constexpr BuiltInType kSqlClientTypes[] = {
    {u"sql_variant", Code::SqlVariant, 8000, u"", 0, 0, Host::Blob, 0, 0, Code::SqlVariant, 15},
    {u"uniqueidentifier", Code::Guid, 36, u"", kFixed, 0, Host::VarChar, 80, 0, Code::Guid, 35},
    {u"ntext", Code::NText, kHuge / 2, u"", kLong, 0, Host::LongText, 0, 0, Code::NText, 28},
    {u"nvarchar", Code::NVarChar, 4000, u"max length", 0, 0, Host::VarChar, 0, 10, Code::NVarChar, 27},
    {u"sysname", Code::SysName, 128, u"", kFixed, 0, Host::VarChar, 258, 0, Code::NVarChar, 27},
    {u"nchar", Code::NChar, 4000, u"length", kFixed, 0, Host::Char, 0, 10, Code::NChar, 26},
    {u"bit", Code::Boolean, 1, u"", kFixed, 0, Host::Boolean, 80, 0, Code::Boolean, 16},
    {u"tinyint", Code::TinyInt, 3, u"", kFixed, 0, Host::TinyInt, 80, 0, Code::TinyInt, 11},
    {u"tinyint identity", IdentityOf(Code::TinyInt), 3, u"", kAuto | kFixed, 0, Host::TinyInt, 80, 0,
     Code::TinyInt, 11},
    {u"bigint", Code::Int64, 19, u"", kFixed, 0, Host::Int64, 80, 0, Code::Int64, 23},
    {u"bigint identity", IdentityOf(Code::Int64), 19, u"", kAuto | kFixed, 0, Host::Int64, 80, 0, Code::Int64,
     23},
    {u"image", Code::Image, kHuge, u"", kLong, 0, Host::Blob, 0, 0, Code::Image, 34},
    {u"varbinary", Code::VarBinary, 8000, u"max length", 0, 0, Host::Blob, 0, 20, Code::VarBinary, 33},
    {u"binary", Code::Binary, 8000, u"length", kFixed, 0, Host::Blob, 0, 20, Code::Binary, 32},
    {u"timestamp", Code::RowVersion, 8, u"", kFixed | kVersion, 0, Host::RowVersion, 64, 0, Code::RowVersion,
     18},
    {u"text", Code::Text, kHuge, u"", kLong, 0, Host::LongText, 0, 0, Code::Text, 14},
    {u"char", Code::Char, 8000, u"length", kFixed, 0, Host::Char, 0, 10, Code::Char, 1},
    {u"numeric", Code::Numeric, 38, u"precision,scale", kFixed, 38, Host::Decimal, 80, 5, Code::Decimal, 4},
    {u"numeric() identity", IdentityOf(Code::Numeric), 38, u"precision", kAuto | kFixed, 0, Host::Decimal, 80,
     5, Code::Decimal, 4},
    {u"decimal", Code::Decimal, 38, u"precision,scale", kFixed, 38, Host::Decimal, 80, 5, Code::Decimal, 4},
    {u"decimal() identity", IdentityOf(Code::Decimal), 38, u"precision", kAuto | kFixed, 0, Host::Decimal, 80,
     5, Code::Decimal, 4},
    {u"money", Code::Money, 19, u"", kFixed, 4, Host::Money, 80, 0, Code::Money, 17},
    {u"smallmoney", Code::SmallMoney, 10, u"", kFixed, 4, Host::Money, 80, 0, Code::SmallMoney, 31},
    {u"int", Code::Int32, 10, u"", kFixed, 0, Host::Int32, 80, 0, Code::Int32, 5},
    {u"int identity", IdentityOf(Code::Int32), 10, u"", kAuto | kFixed, 0, Host::Int32, 80, 0, Code::Int32,
     5},
    {u"smallint", Code::Int16, 5, u"", kFixed, 0, Host::Int16, 80, 0, Code::Int16, 6},
    {u"smallint identity", IdentityOf(Code::Int16), 5, u"", kAuto | kFixed, 0, Host::Int16, 80, 0,
     Code::Int16, 6},
    {u"float", Code::Double, 15, u"", kFixed, 0, Host::Double, 80, 0, Code::Double, 3},
    {u"real", Code::Float, 7, u"", kFixed, 0, Host::Float, 80, 0, Code::Float, 21},
    {u"datetime", Code::DateTime, 23, u"", kFixed, 0, Host::DateTime, 80, 0, Code::DateTime, 9},
    {u"smalldatetime", Code::SmallDateTime, 16, u"", kFixed, 0, Host::DateTime, 80, 0, Code::SmallDateTime,
     30},
    {u"varchar", Code::VarChar, 8000, u"max length", 0, 0, Host::VarChar, 0, 10, Code::VarChar, 2},
    {u"nvarchar(max)", Code::NVarCharMax, 0, u"", kLong, 0, Host::LongText, 0, 0, Code::NVarCharMax, 28},
    {u"varchar(max)", Code::VarCharMax, 0, u"", kLong, 0, Host::LongText, 0, 0, Code::VarCharMax, 14},
    {u"varbinary(max)", Code::VarBinaryMax, 0, u"", kLong, 0, Host::Blob, 0, 0, Code::VarBinaryMax, 34},
    {u"xml", Code::Xml, 0, u"", kLong, 0, Host::LongText, 0, 0, Code::Xml, 29},
    {u"date", Code::Date, 23, u"", kFixed, 0, Host::Date, 80, 0, Code::Date, 7},
    {u"time", Code::Time, 23, u"scale", kFixed, 0, Host::Time, 80, 0, Code::Time, 8},
    {u"datetime2", Code::DateTime2, 23, u"scale", kFixed, 0, Host::DateTime, 80, 0, Code::DateTime2, 9},
};
constexpr std::size_t kSqlClientCountByLevel[] = {32, 36};

constexpr BuiltInType kOrvClientTypes[] = {
    {u"nvarchar", Code::NVarChar, 2048, u"max length", 0, 0, Host::VarChar, 0, 10, Code::NVarChar, 2},
    {u"sysname", Code::SysName, 30, u"", kFixed, 0, Host::VarChar, 62, 0, Code::VarChar, 2},
    {u"nchar", Code::NChar, 2048, u"length", kFixed, 0, Host::Char, 0, 10, Code::NChar, 2},
    {u"bit", Code::Boolean, 1, u"", kFixed, 0, Host::Boolean, 80, 0, Code::Boolean, 16},
    {u"tinyint", Code::TinyInt, 3, u"", kFixed, 0, Host::TinyInt, 80, 0, Code::TinyInt, 11},
    {u"image", Code::Image, kHuge, u"", kLong, 0, Host::Blob, 0, 0, Code::Image, 34},
    {u"varbinary", Code::VarBinary, 2048, u"max length", 0, 0, Host::Blob, 0, 20, Code::VarBinary, 33},
    {u"binary", Code::Binary, 2048, u"length", kFixed, 0, Host::Blob, 0, 20, Code::Binary, 32},
    {u"timestamp", Code::RowVersion, 8, u"", kFixed | kVersion, 0, Host::RowVersion, 64, 0, Code::RowVersion,
     18},
    {u"text", Code::Text, kHuge, u"", kLong, 0, Host::LongText, 0, 0, Code::Text, 14},
    {u"char", Code::Char, 2048, u"length", kFixed, 0, Host::Char, 0, 10, Code::Char, 1},
    {u"numeric", Code::Numeric, 38, u"precision,scale", kFixed, 38, Host::Decimal, 80, 5, Code::Numeric, 4},
    {u"numeric identity", IdentityOf(Code::Numeric), 38, u"precision", kAuto | kFixed, 0, Host::Decimal, 80,
     5, Code::Numeric, 4},
    {u"decimal", Code::Decimal, 38, u"precision,scale", kFixed, 38, Host::Decimal, 80, 5, Code::Decimal, 4},
    {u"money", Code::Money, 19, u"", kFixed, 4, Host::Money, 80, 0, Code::Money, 17},
    {u"smallmoney", Code::SmallMoney, 10, u"", kFixed, 4, Host::Money, 80, 0, Code::SmallMoney, 31},
    {u"int", Code::Int32, 10, u"", kFixed, 0, Host::Int32, 80, 0, Code::Int32, 5},
    {u"smallint", Code::Int16, 5, u"", kFixed, 0, Host::Int16, 80, 0, Code::Int16, 6},
    {u"float", Code::Double, 15, u"", kFixed, 0, Host::Double, 80, 0, Code::Double, 3},
    {u"real", Code::Float, 7, u"", kFixed, 0, Host::Float, 80, 0, Code::Float, 21},
    {u"datetime", Code::DateTime, 23, u"", kFixed, 0, Host::DateTime, 80, 0, Code::DateTime, 9},
    {u"smalldatetime", Code::SmallDateTime, 16, u"", kFixed, 0, Host::DateTime, 80, 0, Code::SmallDateTime,
     30},
    {u"varchar", Code::VarChar, 2048, u"max length", 0, 0, Host::VarChar, 0, 10, Code::VarChar, 2},
    {u"unichar", Code::UniChar, 2048, u"length", kFixed, 0, Host::Char, 0, 10, Code::UniChar, 26},
    {u"univarchar", Code::UniVarChar, 2048, u"max length", 0, 0, Host::VarChar, 0, 10, Code::UniVarChar, 27},
    {u"date", Code::Date, 10, u"", kFixed, 0, Host::Date, 80, 0, Code::Date, 7},
    {u"time", Code::Time, 12, u"", kFixed, 0, Host::Time, 80, 0, Code::Time, 8},
    {u"bigint", Code::Int64, 19, u"", kFixed, 0, Host::Int64, 80, 0, Code::Int64, 23},
    {u"unitext", Code::NText, kHuge / 2, u"", kLong, 0, Host::LongText, 0, 0, Code::NText, 28},
    {u"unsigned bigint", Code::UInt64, 19, u"", kFixed, 0, Host::UInt64, 80, 0, Code::UInt64, 25},
    {u"unsigned int", Code::UInt32, 10, u"", kFixed, 0, Host::UInt32, 80, 0, Code::UInt32, 20},
    {u"unsigned smallint", Code::UInt16, 5, u"", kFixed, 0, Host::UInt16, 80, 0, Code::UInt16, 19},
    {u"tinyint identity", IdentityOf(Code::TinyInt), 3, u"", kAuto | kFixed, 0, Host::TinyInt, 80, 0,
     Code::TinyInt, 11},
    {u"smallint identity", IdentityOf(Code::Int16), 5, u"", kAuto | kFixed, 0, Host::Int16, 80, 0,
     Code::Int16, 6},
    {u"int identity", IdentityOf(Code::Int32), 10, u"", kAuto | kFixed, 0, Host::Int32, 80, 0, Code::Int32,
     5},
    {u"bigint identity", IdentityOf(Code::Int64), 19, u"", kAuto | kFixed, 0, Host::Int64, 80, 0, Code::Int64,
     23},
    {u"unsigned smallint identity", IdentityOf(Code::UInt16), 5, u"", kAuto | kFixed, 0, Host::UInt16, 80, 0,
     Code::UInt16, 19},
    {u"unsigned int identity", IdentityOf(Code::UInt32), 10, u"", kAuto | kFixed, 0, Host::UInt32, 80, 0,
     Code::UInt32, 20},
    {u"unsigned bigint identity", IdentityOf(Code::UInt64), 19, u"", kAuto | kFixed, 0, Host::UInt64, 80, 0,
     Code::UInt64, 25},
};
constexpr std::size_t kOrvClientCountByLevel[] = {23, 25, 27};

constexpr BuiltInType kOracleTypes[] = {
    {u"VARCHAR2", Code::VarChar, 4000, u"max length", 0, 0, Host::VarChar, 0, 10, Code::VarChar, 2},
    {u"NVARCHAR2", Code::NVarChar, 4000, u"max length", 0, 0, Host::VarChar, 0, 10, Code::NVarChar, 27},
    {u"NCHAR", Code::NChar, 2000, u"length", kFixed, 0, Host::Char, 0, 10, Code::NChar, 26},
    {u"CHAR", Code::Char, 2000, u"length", kFixed, 0, Host::Char, 0, 10, Code::Char, 1},
    {u"NUMBER", Code::Decimal, 38, u"precision,scale", kFixed, 38, Host::Decimal, 80, 5, Code::Decimal, 4},
    {u"LONG RAW", Code::LongRaw, kHuge, u"", kLong, 0, Host::Blob, 0, 0, Code::LongRaw, 34},
    {u"RAW", Code::VarBinary, 2000, u"max length", 0, 0, Host::Blob, 0, 20, Code::VarBinary, 33},
    {u"BLOB", Code::Image, kNoLimit, u"", kLong, 0, Host::Blob, 0, 0, Code::Image, 39},
    {u"ROWID", Code::RowId, 64, u"", kAuto | kFixed | kVersion, 0, Host::VarChar, 130, 0, Code::RowId, 2},
    {u"LONG", Code::Long, kHuge, u"", kLong, 0, Host::LongText, 0, 0, Code::Long, 14},
    {u"CLOB", Code::Text, kNoLimit, u"", kLong, 0, Host::LongText, 0, 0, Code::Text, 40},
    {u"NCLOB", Code::NText, kNoLimit, u"", kLong, 0, Host::LongText, 0, 0, Code::NText, 41},
    {u"BFILE", Code::BFile, kNoLimit, u"", kLong | kWriteKnown, 0, Host::Blob, 0, 0, Code::BFile, 39},
    {u"DATE", Code::OracleDate, 23, u"", kFixed, 0, Host::DateTime, 80, 0, Code::OracleDate, 9},
    {u"TIMESTAMP", Code::DateTime, 30, u"scale", kFixed, 0, Host::DateTime, 80, 0, Code::DateTime, 9},
    {u"INTERVAL YEAR TO MONTH", Code::IntervalYearToMonth, 60, u"", kFixed, 0, Host::VarChar, 128, 0,
     Code::IntervalYearToMonth, 38},
    {u"INTERVAL DAY TO SECOND", Code::IntervalDayToSecond, 60, u"", kFixed, 0, Host::VarChar, 128, 0,
     Code::IntervalDayToSecond, 37},
    {u"FLOAT", Code::OracleFloat, 22, u"", kFixed, 0, Host::Double, 80, 0, Code::OracleFloat, 3},
    {u"BINARY_DOUBLE", Code::Double, 15, u"", kFixed, 0, Host::Double, 80, 0, Code::Double, 3},
    {u"BINARY_FLOAT", Code::Float, 7, u"", kFixed, 0, Host::Float, 80, 0, Code::Float, 21},
    {u"XMLType", Code::Xml, 0, u"", kLong, 0, Host::LongText, 0, 0, Code::Xml, 29},
};
constexpr std::size_t kOracleCountByLevel[] = {18};

TypeRow ToTypeRow(const BuiltInType& type) {
    return {
        .typeName = std::u16string(type.typeName),
        .typeId = ProviderCodeField(type.typeId),
        .columnSize = type.columnSize,
        .createParams = std::u16string(type.createParams),
        .autoIncrement = (type.flags & kAuto) != 0,
        .maxScale = type.maxScale,
        .isLong = (type.flags & kLong) != 0,
        .isFixedLength = (type.flags & kFixed) != 0,
        .hostType = type.hostType,
        .defaultLength = type.defaultLength,
        .typeTableValue = type.typeTableValue,
        .isRowVersion = (type.flags & kVersion) != 0,
        .writeKnown = (type.flags & kWriteKnown) != 0,
        .providerCode = type.providerCode,
        .describeCode = type.describeCode,
    };
}

// A level that has no count of its own has every type.
TypeList TypesAtLevel(std::span<const BuiltInType> types, std::span<const std::size_t> countByLevel,
                      std::int32_t versionLevel) {
    const auto level = static_cast<std::size_t>(versionLevel);
    if (level < countByLevel.size()) types = types.first(countByLevel[level]);
    TypeList list;
    for (const BuiltInType& type : types) list.push_back(ToTypeRow(type));
    return list;
}

}  // namespace

TypeList SqlClientTypes(std::int32_t versionLevel) {
    return TypesAtLevel(kSqlClientTypes, kSqlClientCountByLevel, versionLevel);
}

TypeList OrvClientTypes(std::int32_t versionLevel) {
    return TypesAtLevel(kOrvClientTypes, kOrvClientCountByLevel, versionLevel);
}

TypeList OracleTypes(std::int32_t versionLevel) {
    return TypesAtLevel(kOracleTypes, kOracleCountByLevel, versionLevel);
}

}  // namespace vq::ado
