// Procedures and their parameters.

#include "adonet/dialect/dialect.h"
#include "adonet/dialect/schema_query.h"
#include "adonet/messages.h"
#include "adonet/provider.h"
#include "adonet/request_pool.h"
#include "adonet/text.h"
#include "sdk/bridge_rows.h"

namespace vq::ado {
namespace {

constexpr std::size_t kNone = std::u16string_view::npos;

// Procedures of one name are told apart by a number: "name;2".
void SplitOffGroupNumber(ProcedureRecord& procedure) {
    // "calc;2" becomes the name "calc" with group 2; a name without a semicolon gets group 1.
    const std::u16string_view name = procedure.name;
    const std::size_t semicolon = name.find(u';');
    procedure.groupNumber = 1;
    if (semicolon == kNone) return;
    procedure.groupNumber = static_cast<std::int32_t>(LeadingInteger(name.substr(semicolon + 1)));
    procedure.name[semicolon] = 0;
}

// Reverses SplitOffGroupNumber: "calc" with group 2 is asked for as "calc;2". A name that already
// has a semicolon is left alone, and a group number of 0 or less adds nothing.
SafeArray ParameterRestrictions(const Connection& connection, const ProcedureRecord& record) {
    ObjectName procedure{std::u16string(platform::ViewOf(record.owner)), record.name};
    if (SpeaksTransactSql(connection.Server()) && procedure.name.find(u';') == kNone &&
        record.groupNumber > 0)
        procedure.name += u';' + platform::NumberText(record.groupNumber);

    Variant package;
    // "PKG.PROC" is split at its first dot into package "PKG" and name "PROC". The package is
    // copied out before the erase removes it.
    if (const std::size_t dot = procedure.name.find(u'.');
        dot != kNone && connection.Provider() == ProviderKind::Oracle) {
        package = procedure.name.substr(0, dot);
        procedure.name.erase(0, dot + 1);
    }
    SafeArray restrictions = RestrictionsFor(SchemaCollection::Parameters, procedure, connection.Syntax());
    // Stays an empty Variant for a name without a package.
    restrictions.Variants()[parameter_restriction::kPackage] = std::move(package);
    return restrictions;
}

}  // namespace

HRESULT Connection::GetProcedureList() {
    PoolList<ProcedureRecord> procedures(PoolOf(request_), FreeTexts);
    const HRESULT hr = ForEachSchemaRow(*this, SchemaCollection::Procedures, {}, [&](SafeArrayView row) {
        ProcedureRecord& procedure = procedures.Append();
        if (const HRESULT read = dialect_->ProcessProcedureRows(row, procedure); Failed(read)) return read;
        // Split before folding, so that FoldReportedNames sees the name without its number.
        if (SpeaksTransactSql(serverKind_)) SplitOffGroupNumber(procedure);
        FoldReportedNames(*dialect_, {procedure.name, procedure.owner});
        return kOk;
    });
    // The request gets the list only if every row was read; otherwise `procedures` still owns the
    // records.
    if (Succeeded(hr)) AnswerWith(request_, procedures);
    return hr;
}

HRESULT Connection::DescribeProcedure() {
    // Frees the list of an earlier call before the argument is checked, so that a failure does not
    // leave the old parameters as the answer.
    if (request_.describeList) HostFreeDescribeList(&request_);
    const auto* procedure = request_.ArgumentAs<const ProcedureRecord>();
    if (!procedure) return Fail(request_, MissingRecordMessage(u"procedure"));
    // Without a name the bridge would answer with the parameters of every procedure.
    if (IsEmpty(procedure->name)) return kFail;

    const SchemaCollection collection =
        request_.describeProcedureFlag ? SchemaCollection::CallParameters : SchemaCollection::Parameters;
    const Pool pool = PoolOf(request_);
    PoolList<ColumnRecord> parameters(pool, FreeTexts);
    std::uint32_t count = 0;
    const HRESULT hr =
        ForEachSchemaRow(*this, collection, ParameterRestrictions(*this, *procedure), [&](SafeArrayView row) {
            // Held apart until the row is accepted. A row answered with kFalse or an error is
            // neither appended nor counted, so the kept parameters are numbered 1, 2, 3 without
            // gaps.
            PoolPtr<ColumnRecord> fresh = pool.New<ColumnRecord>();
            if (const HRESULT read = dialect_->ProcessParameterRows(row, *fresh); read != kOk) return read;
            parameters.Append(std::move(fresh)).columnNumber = ++count;
            return kOk;
        });
    if (Succeeded(hr) && count > 0) request_.describeList = parameters.Release();
    return hr;
}

}  // namespace vq::ado
