// Columns as OLE DB describes them: by a coarse code and some flags, from which a probe is made to search the
// type list with.

#include <algorithm>
#include <initializer_list>

#include "adonet/dialect/column_draft.h"
#include "adonet/dialect/provider_dialects.h"
#include "adonet/dialect/schema_row.h"
#include "adonet/dialect/type_table.h"
#include "sdk/bridge_rows.h"

namespace vq::ado {
namespace {

using Code = ProviderCode;

bool IsAnyOf(Code code, std::initializer_list<Code> codes) {
    return std::ranges::find(codes, code) != codes.end();
}

// Several types of the list can share one of these codes, so Fits has to compare size and flags as
// well.
bool IsCoarse(Code code) {
    return IsAnyOf(code, {Code::Char, Code::NChar, Code::Binary});
}

// Types of these codes may be listed twice for SQL Server, with and without identity, and
// autoIncrement tells the two apart.
bool CanBeIdentity(Code code) {
    return IsAnyOf(code,
                   {Code::TinyInt, Code::Int16, Code::Int32, Code::Int64, Code::Decimal, Code::Numeric});
}

// No answer for a code about which SQL Server has no rule of its own.
std::optional<bool> FitsOnSqlServer(const TypeRow& type, const TypeRow& probe, bool hasScale) {
    const auto typeId = static_cast<Code>(type.typeId);
    // Types under the Money code are told apart by their exact size, not by a size that is large
    // enough.
    if (probe.providerCode == Code::Money) return type.columnSize == probe.columnSize;
    // A scale other than 0 asks for DateTime and a scale of 0 for SmallDateTime. For a table
    // column, the date and time precision can be that scale.
    if (probe.providerCode == Code::DateTime)
        return typeId == (hasScale ? Code::DateTime : Code::SmallDateTime);
    if (CanBeIdentity(probe.providerCode)) return type.autoIncrement == probe.autoIncrement;
    // Without the row version flag a binary probe gets no answer here and goes on to the general
    // comparison in Fits.
    if (probe.providerCode == Code::Binary && probe.isRowVersion) return typeId == Code::RowVersion;
    return std::nullopt;
}

// For a type of the probe's code.
bool Fits(const TypeRow& type, const TypeRow& probe, ServerKind server, bool hasScale) {
    if (server == ServerKind::SqlServer) {
        if (const auto fits = FitsOnSqlServer(type, probe, hasScale)) return *fits;
    }
    // For any other code the first type in the list will do.
    if (!IsCoarse(probe.providerCode)) return true;

    // Without a sign, a size of "no limit" is the largest.
    const bool largeEnough =
        static_cast<std::uint32_t>(type.columnSize) >= static_cast<std::uint32_t>(probe.columnSize);
    // For a probe of 50 that is neither long nor of fixed length, a type of size 30 is too small,
    // while one of size 8000 fits if it has the same two flags.
    if (type.isRowVersion || type.isLong != probe.isLong || !largeEnough) return false;
    if (!probe.isLong) return type.isFixedLength == probe.isFixedLength;
    if (server != ServerKind::Oracle) return true;
    const auto typeId = static_cast<Code>(type.typeId);
    // Among Oracle's long types, a probe with writeKnown accepts BFILE alone; any other accepts
    // whatever is not LONG or LONG RAW.
    return probe.writeKnown ? typeId == Code::BFile : !IsAnyOf(typeId, {Code::Long, Code::LongRaw});
}

// A column with neither of the two write flags is taken to be an identity, which matters to the
// SQL Server comparison.
TypeRow ProbeForFlags(std::int32_t flags) {
    using namespace oledb_column_row;
    const auto has = [flags](std::int32_t flag) { return (flags & flag) != 0; };
    return {
        .autoIncrement = !has(kWritableFlag | kWriteUnknownFlag),
        .isLong = has(kLongFlag),
        .isFixedLength = has(kFixedLengthFlag),
        .isRowVersion = has(kRowVersionFlag),
        .writeKnown = !has(kWriteUnknownFlag),
    };
}

// A result's schema has the finer codes, which the type list knows only as flags.
TypeRow ProbeForResultCode(Code code) {
    // The default case marks Char, NChar and Binary as fixed in length, which keeps a reported
    // Char apart from a VarChar, although both are searched under Char.
    switch (code) {
    case Code::VarChar: return {.providerCode = Code::Char};
    case Code::NVarChar: return {.providerCode = Code::NChar};
    case Code::VarBinary: return {.providerCode = Code::Binary};
    case Code::Text: return {.isLong = true, .providerCode = Code::Char};
    case Code::NText: return {.isLong = true, .providerCode = Code::NChar};
    case Code::Image: return {.isLong = true, .providerCode = Code::Binary};
    default: return {.isFixedLength = IsCoarse(code), .providerCode = code};
    }
}

}  // namespace

// Takes the first type of the probe's code that fits, or else the last one of that code. If three
// types share the code and none fits, the third is used. It answers false only when no type has
// the code, and the column then keeps the host type Char set here.
bool OleDbDialect::SearchType(const TypeRow& probe, ColumnDraft& column) const {
    column.hostType = HostColumnType::Char;
    const TypeRow* found = nullptr;
    for (const TypeRow& type : Types()) {
        if (type.providerCode != probe.providerCode) continue;
        found = &type;
        if (!Fits(type, probe, Server(), column.scale != 0)) continue;
        // Sets the flag but does not clear it, so what DescribeResultColumns stored before the
        // search survives.
        if (Server() == ServerKind::SqlServer && CanBeIdentity(type.providerCode) && type.autoIncrement)
            column.isAutoIncrement = true;
        break;
    }
    if (!found) return false;
    column.Adopt(*found);
    column.typeName = found->typeName;
    return true;
}

HRESULT OleDbDialect::ProcessColumnRows(SafeArrayView rowArray, ColumnRecord& column) {
    using namespace oledb_column_row;
    SchemaRow row(rowArray);
    // Where there is a precision it also serves as the length: a number of precision 10 gets
    // length 10, while a text without one gets its maximum length.
    ColumnDraft draft{
        .name = row.Text(kName),
        .typeId = row.Code(kProviderCode),
        .length = row.Length(row.Number(kPrecision) ? kPrecision : kMaxLength),
        .precision = row.Length(kPrecision),
        .scale = row.Count(row.Number(kDateTimePrecision) ? kDateTimePrecision : kScale),
        .columnNumber = row.Length(kNumber),
    };
    // If the row does not say, the draft keeps its initial null code.
    if (const auto nullable = row.Flag(kNullable)) draft.nullCode = NullCodeOf(*nullable);
    TypeRow probe = ProbeForFlags(row.Count(kFlags));
    if (row.TooShort()) return FailShortRow(Request());

    // Must come before the probe copies typeId, so that such a column is searched for as Double.
    if (Server() == ServerKind::SqlPellora && IsAnyOf(draft.typeId, {Code::Decimal, Code::Numeric}) &&
        draft.precision == 0 && draft.scale == 0)
        draft.typeId = Code::Double;
    probe.columnSize = static_cast<std::int32_t>(draft.length);
    probe.providerCode = draft.typeId;
    // TryOtherDecimalCode changes the draft, not the probe, so the new code is copied over before
    // the second search. Unlike Dialect::ProcessColumnRows, a column without a match is still
    // stored, as Char.
    if (!SearchType(probe, draft) && draft.TryOtherDecimalCode()) {
        probe.providerCode = draft.typeId;
        SearchType(probe, draft);
    }
    draft.StoreAsTableColumn(Request(), column);
    return kOk;
}

HRESULT OleDbDialect::DescribeResultColumns(SafeArrayView rowArray, ColumnRecord& column) {
    using namespace oledb_result_column_row;
    SchemaRow row(rowArray);
    const auto precision = static_cast<std::uint32_t>(row.Digits(kPrecision));
    ColumnDraft draft{
        .name = row.Text(kName),
        .typeId = row.Code(kProviderCode),
        .length = precision != 0 ? precision : row.Length(kLength),
        .precision = precision,
        .scale = row.Digits(kScale),
        .nullCode = NullCodeOf(row.IsSet(kAllowsNull)),
    };
    TypeRow probe = ProbeForResultCode(draft.typeId);
    probe.columnSize = static_cast<std::int32_t>(draft.length);
    // Keeps the flag that ProbeForResultCode has set for Text, NText and Image, even if the row
    // does not report it.
    probe.isLong = probe.isLong || row.IsSet(kIsLong);
    probe.isRowVersion = row.IsSet(kIsRowVersion);
    // A read-only column counts as an identity unless it is a row version, so isRowVersion has to
    // be set first.
    probe.autoIncrement = row.IsSet(kAutoIncrement) || (row.IsSet(kIsReadOnly) && !probe.isRowVersion);
    if (row.TooShort()) return FailShortRow(Request());

    draft.isAutoIncrement = probe.autoIncrement;
    SearchType(probe, draft);
    // Has to follow the search, which is what sets hostType.
    if (draft.hostType == HostColumnType::Money) draft.scale = kMoneyScale;
    draft.StoreAsResultColumn(Request(), kMaxLongTextLength, column);
    return kOk;
}

HRESULT OleDbDialect::DescribeNextResultColumns(SafeArrayView rowArray, NextResultColumn& column) {
    using namespace oledb_result_column_row;
    SchemaRow row(rowArray);
    const std::uint32_t length = row.Length(kLength);
    const std::int32_t scale = row.Digits(kScale);
    Code code = row.Code(kProviderCode, Code::Char);
    // Gives DescribeBinding the finer code, since a row version arrives here as plain Binary with
    // a flag.
    if (row.IsSet(kIsRowVersion) && code == Code::Binary) code = Code::RowVersion;
    if (row.TooShort()) return FailShortRow(Request());

    DescribeBinding(code, length, column);
    column.scale = scale;
    return kOk;
}

}  // namespace vq::ado
