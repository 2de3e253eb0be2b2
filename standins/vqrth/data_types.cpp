#include "standins/vqrth/data_types.h"

#include <algorithm>

#include "platform/text.h"
#include "standins/vqrth/reader.h"

namespace vq::standin {
namespace {

constexpr std::pair<std::int32_t, ProviderCode> kSqlTypes[] = {
    {SQL_CHAR, ProviderCode::Char},
    {SQL_WCHAR, ProviderCode::NChar},
    {SQL_VARCHAR, ProviderCode::VarChar},
    {SQL_WVARCHAR, ProviderCode::NVarChar},
    {SQL_LONGVARCHAR, ProviderCode::Text},
    {SQL_WLONGVARCHAR, ProviderCode::NText},
    {SQL_BIT, ProviderCode::Boolean},
    {SQL_TINYINT, ProviderCode::TinyInt},
    {SQL_SMALLINT, ProviderCode::Int16},
    {SQL_INTEGER, ProviderCode::Int32},
    {SQL_BIGINT, ProviderCode::Int64},
    {SQL_DECIMAL, ProviderCode::Decimal},
    {SQL_NUMERIC, ProviderCode::Numeric},
    {SQL_REAL, ProviderCode::Float},
    {SQL_FLOAT, ProviderCode::Double},
    {SQL_DOUBLE, ProviderCode::Double},
    {SQL_TYPE_DATE, ProviderCode::Date},
    {SQL_TYPE_TIME, ProviderCode::Time},
    {SQL_TYPE_TIMESTAMP, ProviderCode::DateTime},
    {SQL_BINARY, ProviderCode::Binary},
    {SQL_VARBINARY, ProviderCode::VarBinary},
    {SQL_LONGVARBINARY, ProviderCode::Image},
    {SQL_GUID, ProviderCode::Guid},
};

namespace type_info {
enum : std::size_t { kName = 0, kSqlType = 1, kSize = 2, kCreateParameters = 5 };
}

}  // namespace

ProviderCode ProviderCodeOf(const Driver& driver, std::int32_t sqlType, std::u16string_view typeName) {
    for (const DriverType& type : driver.types) {
        if (platform::EqualsIgnoringCase(type.name, typeName)) return type.code;
    }
    for (const auto& [type, code] : kSqlTypes) {
        if (type == sqlType) return code;
    }
    return ProviderCode::VarChar;
}

bool IsBinary(ProviderCode code) {
    return code == ProviderCode::Binary || code == ProviderCode::VarBinary || code == ProviderCode::Image;
}

bool IsDecimal(ProviderCode code) {
    return code == ProviderCode::Decimal || code == ProviderCode::Numeric;
}

bool IsLong(ProviderCode code) {
    return code == ProviderCode::Text || code == ProviderCode::NText || code == ProviderCode::Image;
}

std::vector<DataType> ListDataTypes(Database& database) {
    const Driver& driver = database.GetDriver();
    std::vector<DataType> types;
    for (const DriverType& type : driver.types) {
        types.push_back(
            {std::u16string(type.name), type.code, type.size, std::u16string(type.createParameters)});
    }
    for (const TextRow& row : ReadCatalog(database, SQLGetTypeInfo, SQLSMALLINT{SQL_ALL_TYPES})) {
        const std::u16string name = row.Text(type_info::kName);
        if (std::ranges::find(types, name, &DataType::name) != types.end()) continue;
        const ProviderCode code = ProviderCodeOf(driver, row.Number(type_info::kSqlType), name);
        types.push_back({name, code, IsLong(code) ? kUnlimitedLength : row.Number(type_info::kSize),
                         row.Text(type_info::kCreateParameters)});
    }
    return types;
}

}  // namespace vq::standin
