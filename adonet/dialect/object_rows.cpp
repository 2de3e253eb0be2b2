// Tables and their columns, procedures and their parameters.

#include <algorithm>
#include <utility>

#include "adonet/dialect/column_draft.h"
#include "adonet/dialect/dialect.h"
#include "adonet/dialect/schema_row.h"
#include "adonet/dialect/type_table.h"
#include "adonet/messages.h"
#include "adonet/request_pool.h"
#include "platform/text.h"
#include "sdk/bridge_rows.h"

namespace vq::ado {
namespace {

using platform::CopyTruncated;
using platform::EqualsIgnoringCase;

// The keys keep the parentheses that belong to the reported text, so a bare "getdate()" is not
// found here and passes through as it is.
constexpr std::pair<std::u16string_view, std::u16string_view> kSqlServerDefaults[] = {
    {u"(user_name())", u"USER"},    {u"(suser_sname())", u"SYSTEM_USER"},   {u"(user_id())", u"USER_ID()"},
    {u"(host_id())", u"HOST_ID()"}, {u"(host_name())", u"HOST_NAME()"},     {u"(db_id())", u"DB_ID()"},
    {u"(db_name())", u"DB_NAME()"}, {u"(getdate())", u"CURRENT_TIMESTAMP"}, {u"(null)", u"NULL"},
};

struct Parameter {
    std::optional<std::u16string> name;
    std::int32_t direction = 0;
    std::u16string typeName;
    HostColumnType hostType = HostColumnType::VarChar;
    std::uint32_t length = 0;
    std::int32_t scale = 0;
    std::int32_t position = 0;
};

// Fills a Parameter from the row without checking the row's size, so the caller must ask
// row.TooShort() before using the result. A type name that the list lacks leaves the host type at
// VarChar and the length as reported.
Parameter ReadParameter(SchemaRow& row, ProviderKind provider, const TypeList& types) {
    using namespace parameter_row;
    // The octet length stands in where the length element is zero.
    Parameter parameter{
        .name = row.Text(kName),
        .direction = row.Count(kDirection),
        .typeName = row.Name(kTypeName),
        .length = row.Length(row.Length(kLength) != 0 ? kLength : kOctetLength),
        .scale = row.Count(kScale),
        .position = provider == ProviderKind::Oracle ? row.Count(kOraclePosition) : 0,
    };
    // Generic because the type table and the type list have different row types, which share these
    // two members. A reported length wins: 20 stays 20, while 0 with a default of 8 becomes 8.
    const auto adopt = [&parameter](const auto& type) {
        parameter.hostType = type.hostType;
        if (parameter.length == 0) parameter.length = type.defaultLength;
    };
    if (provider == ProviderKind::OleDb) {
        adopt(LookupTypeTable(row.Code(kOleDbProviderCode)));
    } else if (const TypeRow* type = FindTypeByName(types, parameter.typeName)) {
        adopt(*type);
    }
    // Done last, so that a default length taken over by `adopt` is capped as well.
    parameter.length = std::min(parameter.length, kMaxBufferedLength);
    return parameter;
}

}  // namespace

// Answers with a view of the table's text or of `reported` itself, so the result must not outlive
// the argument. "(GetDate())" gives CURRENT_TIMESTAMP; "((0))" comes back unchanged.
std::u16string_view SqlServerDefaultKeyword(std::u16string_view reported) {
    for (const auto& [call, keyword] : kSqlServerDefaults) {
        if (EqualsIgnoringCase(reported, call)) return keyword;
    }
    return reported;
}

// Reads every element first, then checks the row, then writes, so a short row leaves `table`
// untouched.
HRESULT Dialect::ProcessTableRows(SafeArrayView rowArray, TableRecord& table) {
    SchemaRow row(rowArray);
    const auto owner = row.Text(table_row::kOwner);
    const std::u16string name = row.Name(table_row::kName);
    const std::u16string type = platform::AsciiUppered(row.Name(table_row::kType));
    if (row.TooShort()) return FailShortRow(request_);

    table.owner = CopyIfPresent(request_, owner).release();
    CopyTruncated(table.name, name);
    // A "SYSTEM VIEW" sets both isView and isSystem. A plain "TABLE" is a system table only
    // through its owner, and without an owner the type alone decides.
    table.isView = type == u"VIEW" || type == u"SYSTEM VIEW";
    table.isSynonym = type == u"SYNONYM";
    table.isSystem =
        type == u"SYSTEM TABLE" || type == u"SYSTEM VIEW" || (owner && record_.IsSystemOwner(*owner));
    return kOk;
}

HRESULT Dialect::ProcessColumnRows(SafeArrayView rowArray, ColumnRecord& column) {
    using namespace column_row;
    SchemaRow row(rowArray);
    const bool typeIsNamed = row.HoldsText(kTypeName);  // else the element may be a provider code
    // One element fills either typeName or typeId: if it holds text, typeId is None, otherwise
    // typeName stays empty and the code is searched for.
    ColumnDraft draft{
        .name = row.Text(kName),
        .typeName = typeIsNamed ? row.Text(kTypeName) : std::nullopt,
        .defaultValue = row.Text(kDefault),
        .typeId = typeIsNamed ? ProviderCode::None : row.Code(kTypeName),
        .length = row.Length(kLength),
        .scale = row.Count(kScale),
        .columnNumber = row.Length(kNumber),
        .nullCode = NullCodeOf(row.Number(kNullable) != 0),
    };
    if (row.TooShort()) return FailShortRow(request_);

    // The keyword may be a view of draft.defaultValue, so a new string is built from it before the
    // assignment replaces the old text.
    if (draft.defaultValue && Provider() == ProviderKind::SqlClient)
        draft.defaultValue = std::u16string(SqlServerDefaultKeyword(*draft.defaultValue));
    // The second search runs only if the first failed and the draft had another decimal code to
    // switch to. On failure `column` has not been written yet.
    const bool matched = MatchColumnType(draft) || (draft.TryOtherDecimalCode() && MatchColumnType(draft));
    if (!matched) return Fail(request_, Message::DataTypeNotMatched);
    draft.StoreAsTableColumn(request_, column);
    return kOk;
}

HRESULT Dialect::ProcessProcedureRows(SafeArrayView rowArray, ProcedureRecord& procedure) {
    using namespace procedure_row;
    SchemaRow row(rowArray);
    const auto owner = row.Text(kOwner);
    const std::u16string name = row.Name(kName);
    const bool isFunction = row.Count(kType) == kFunctionType;
    // This element and the next are read just for the provider named, yet still before TooShort()
    // is asked; elsewhere they count as 0 and false.
    const std::int32_t number = IsInformixProvider() ? row.Count(kInformixNumber) : 0;
    const bool markedSystem = Provider() == ProviderKind::OrvClient && row.Count(kOrvIsSystem) == 1;
    if (row.TooShort()) return FailShortRow(request_);

    procedure.owner = CopyIfPresent(request_, owner).release();
    CopyTruncated(procedure.name, name);
    procedure.number = number;
    procedure.isFunction = isFunction;
    procedure.isSystem = markedSystem || (owner && record_.IsSystemOwner(*owner));
    return kOk;
}

// Answers kFalse for a row that gives no column. DescribeProcedure then drops its record without
// numbering it.
HRESULT Dialect::ProcessParameterRows(SafeArrayView rowArray, ColumnRecord& column) {
    using namespace parameter_row;
    SchemaRow row(rowArray);
    Parameter parameter = ReadParameter(row, Provider(), Types());
    if (row.TooShort()) return FailShortRow(request_);

    const bool forCall = request_.describeProcedureFlag != 0;
    if (Server() == ServerKind::Oracle && EqualsIgnoringCase(parameter.typeName, u"REF CURSOR"))
        return kFalse;
    // An Oracle output parameter is listed only when the description is for a call.
    if (!forCall && Provider() == ProviderKind::Oracle && parameter.direction == kOutput) return kFalse;
    // A return value is not a parameter in the list. For a call, its type and position go into the
    // procedure record that is the request's argument, which is thereby marked as a function.
    if (parameter.direction == kReturnValue || parameter.direction == kOtherReturnValue) {
        if (auto* procedure = request_.ArgumentAs<ProcedureRecord>(); procedure && forCall) {
            procedure->isFunction = 1;
            procedure->returnHostType = HostTypeField(parameter.hostType);
            procedure->returnPosition = parameter.position;
        }
        return kFalse;
    }

    // "@id" becomes "id" for a call from a host that is not managed; a managed host gets the name
    // with its marker.
    if (forCall && !request_.managedHost && parameter.name && parameter.name->starts_with(u'@'))
        parameter.name->erase(0, 1);
    column.name = CopyIfPresent(request_, parameter.name).release();
    column.hostType = HostTypeField(parameter.hostType);
    column.length = parameter.length;
    column.scale = parameter.scale;
    // Without the call flag these two members are left as they were in the record.
    if (forCall) {
        column.isOutput = parameter.direction == kInputOutput || parameter.direction == kOutput;
        column.parameterPosition = parameter.position;
    }
    return kOk;
}

}  // namespace vq::ado
