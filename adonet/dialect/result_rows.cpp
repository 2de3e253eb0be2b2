// The columns of a result.

#include "adonet/dialect/column_draft.h"
#include "adonet/dialect/dialect.h"
#include "adonet/dialect/schema_row.h"
#include "adonet/dialect/type_table.h"
#include "sdk/bridge_rows.h"

namespace vq::ado {
namespace {

// Informix gives a boolean as the letter "t" or "f".
constexpr std::uint32_t kInformixBooleanCharacters = 2;

// Takes the host type in the form the records store it, so it can be asked after a record is
// filled.
bool IsInformixBoolean(ServerKind server, std::int32_t hostType) {
    return server == ServerKind::Informix && HostTypeOf(hostType) == HostColumnType::Boolean;
}

// Money reported with scale 0 gets kMoneyScale, while a reported 2 stays 2.
std::int32_t ScaleOf(HostColumnType type, std::int32_t reported) {
    return type == HostColumnType::Money && reported == 0 ? kMoneyScale : reported;
}

}  // namespace

HRESULT Dialect::DescribeResultColumns(SafeArrayView rowArray, ColumnRecord& column) {
    using namespace result_column_row;
    SchemaRow row(rowArray);
    ColumnDraft draft{
        .name = row.Text(kName),
        .typeId = row.Code(kProviderCode),
        .length = row.Length(kLength),
        .precision = static_cast<std::uint32_t>(row.Digits(kPrecision)),
        .scale = row.Digits(kScale),
        .nullCode = NullCodeOf(row.IsSet(kAllowsNull)),
        .isAutoIncrement = row.IsSet(kAutoIncrement),
    };
    if (row.TooShort()) return FailShortRow(request_);

    MatchColumnType(draft);  // a column of an unknown type is fetched as text
    // Needs the host type that the match has just set.
    draft.scale = ScaleOf(draft.hostType, draft.scale);
    draft.StoreAsResultColumn(request_, kMaxBufferedLength, column);
    // Follows StoreAsResultColumn because it replaces the type and length stored there. The column
    // is then fetched as text with room for 2 characters.
    if (IsInformixBoolean(Server(), column.hostType)) {
        column.hostType = HostTypeField(HostColumnType::VarChar);
        column.length = kInformixBooleanCharacters;
    }
    return kOk;
}

HRESULT Dialect::DescribeNextResultColumns(SafeArrayView rowArray, NextResultColumn& column) {
    using namespace result_column_row;
    SchemaRow row(rowArray);
    const std::uint32_t length = row.Length(kLength);
    const std::int32_t scale = row.Digits(kScale);
    // Char is the fallback code, so a binding can be described without a reported one.
    const ProviderCode code = row.Code(kProviderCode, ProviderCode::Char);
    if (row.TooShort()) return FailShortRow(request_);

    DescribeBinding(code, length, column);
    // DescribeBinding sets the host type that this line and the next test, so it has to run first.
    column.scale = ScaleOf(HostTypeOf(column.hostType), scale);
    if (IsInformixBoolean(Server(), column.hostType)) {
        column.hostType = HostTypeField(HostColumnType::VarChar);
        // Counted in bytes here, unlike in DescribeResultColumns: 2 characters of 2 bytes make 4.
        column.length = kInformixBooleanCharacters * sizeof(char16_t);
    }
    return kOk;
}

}  // namespace vq::ado
