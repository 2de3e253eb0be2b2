#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "sdk/db_values.h"
#include "sdk/provider_code.h"

namespace vq::ado {

// The type id of the identity variant of a type.
constexpr ProviderCode IdentityOf(ProviderCode plainType) {
    constexpr std::int32_t kIdentityOffset = 100;
    return static_cast<ProviderCode>(ProviderCodeField(plainType) + kIdentityOffset);
}

// One data type of the server behind a connection.
struct TypeRow {
    std::u16string typeName;      // as DDL writes it
    std::int32_t typeId = 0;      // as a rule the provider code, or IdentityOf it
    std::int32_t columnSize = 0;  // the most characters, bytes or digits; -1 for no limit
    std::u16string createParams;  // what DDL gives in parentheses, such as "precision,scale"
    bool autoIncrement = false;
    std::int16_t maxScale = 0;
    bool isLong = false;
    bool isFixedLength = false;
    HostColumnType hostType{};
    std::uint32_t defaultLength = 0;  // for a column that reports no length of its own
    std::uint32_t typeTableValue = 0;
    bool isRowVersion = false;
    bool writeKnown = false;  // the provider knows whether a column of this type can be written
    ProviderCode providerCode{};
    std::int32_t describeCode = 0;

    bool HasParams() const { return !createParams.empty(); }
    bool TakesScale() const { return createParams.find(u',') != std::u16string::npos; }
};

// In the provider's order, which decides between types that match equally well.
using TypeList = std::vector<TypeRow>;

// The first type of that name, in any letter case, or null.
inline const TypeRow* FindTypeByName(const TypeList& types, std::u16string_view name) {
    const auto type = std::ranges::find_if(
        types, [name](const TypeRow& row) { return platform::EqualsIgnoringCase(row.typeName, name); });
    return type == types.end() ? nullptr : &*type;
}

}  // namespace vq::ado
