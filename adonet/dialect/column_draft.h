#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "adonet/dialect/type_row.h"
#include "sdk/db_bindings.h"
#include "sdk/db_request.h"
#include "sdk/db_schema_records.h"

namespace vq::ado {

// A column while a dialect works it out. It holds no pool memory, so a row that fails leaves nothing behind.
struct ColumnDraft {
    std::optional<std::u16string> name;
    std::optional<std::u16string> typeName;
    std::optional<std::u16string> defaultValue;
    ProviderCode typeId{};  // the provider's code until the type is matched
    HostColumnType hostType{};
    std::int32_t describeCode = 0;
    std::uint32_t length = 0;
    std::uint32_t precision = 0;
    std::int32_t scale = 0;
    std::uint32_t columnNumber = 0;
    NullCode nullCode{};
    bool takesParameters = false;
    bool takesScale = false;
    bool isAutoIncrement = false;

    // Takes over what the type says about its columns, apart from its name.
    void Adopt(const TypeRow& type);

    // Exchanges Decimal and Numeric, of which a server may have only one. False for any other code.
    bool TryOtherDecimalCode();

    // Each applies the length rules of its kind of column, and fills the record.
    void StoreAsTableColumn(DbRequest& request, ColumnRecord& column);
    void StoreAsResultColumn(DbRequest& request, std::uint32_t maxLength, ColumnRecord& column);

    void Store(DbRequest& request, ColumnRecord& column) const;
};

// The most characters that the runtime takes for a long text column of a table.
inline constexpr std::uint32_t kMaxLongTextLength = 32767;

// The scale of an amount of money.
inline constexpr std::int32_t kMoneyScale = 4;

constexpr NullCode NullCodeOf(bool allowsNull) {
    return allowsNull ? NullCode::Nullable : NullCode::NotNull;
}

// Gives an entry of the runtime's binding array its type, and the length of the buffer that it needs.
void DescribeBinding(ProviderCode code, std::uint32_t declaredLength, NextResultColumn& binding);

// Tells the runtime that the record describes a value that it is about to fetch.
void MarkDescribed(ColumnRecord& column);

}  // namespace vq::ado
