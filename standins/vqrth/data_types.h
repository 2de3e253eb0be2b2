// From ODBC's types to provider codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "standins/vqrth/database.h"

namespace vq::standin {

// The length given to a column that has no limit of its own.
inline constexpr std::int32_t kUnlimitedLength = 0x3FFFFFFF;

struct DataType {
    std::u16string name;
    ProviderCode code = ProviderCode::VarChar;
    std::int32_t size = 0;
    std::u16string createParameters;
};

// `typeName` is without parameters. A type that ODBC does not know is text.
ProviderCode ProviderCodeOf(const Driver& driver, std::int32_t sqlType, std::u16string_view typeName);

bool IsBinary(ProviderCode code);
bool IsDecimal(ProviderCode code);
bool IsLong(ProviderCode code);

// Every type that a column can be declared with. Of several with one code, the preferred one comes first.
std::vector<DataType> ListDataTypes(Database& database);

}  // namespace vq::standin
