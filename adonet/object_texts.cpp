// The source texts of views, procedures and synonyms. Where there is none, the answer is a sentence that says
// so, which the runtime shows in its place.

#include "adonet/catalog/catalog_manager.h"
#include "adonet/connection.h"
#include "adonet/dialect/schema_query.h"
#include "adonet/messages.h"
#include "adonet/request_pool.h"
#include "adonet/syntax/sql_text.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using platform::EqualsIgnoringCase;
using platform::ViewOf;

// The text is copied into the request's pool and ownership of the copy passes to the result, so
// the caller's text may end with the call.
void Answer(DbRequest& request, std::u16string_view text, Message whenEmpty) {
    const Pool pool = PoolOf(request);
    request.SetResult((text.empty() ? pool.Copy(LoadMessage(whenEmpty)) : pool.Copy(text)).release());
}

// Empty when there is no query, and when it fails.
std::u16string ReadSource(Connection& connection, const std::optional<std::u16string>& query) {
    Bstr source;
    // BuildSelectObjectSource answers an optional, so there may be no query to run. Both cases end
    // in an empty text, which Answer replaces with its sentence.
    if (!query || Failed(connection.CallBridge(&AdoNetBridge::GetObjectText, Bstr(*query), &source)))
        return {};
    return std::u16string(source.Text());
}

// Cuts off what comes before the query: "create view v as select a from t" gives "select a from
// t". When there is no SELECT, or its first occurrence has no whitespace after it, the source is
// answered whole.
std::u16string_view FromSelectOn(std::u16string_view source) {
    constexpr std::u16string_view kKeyword = u"SELECT";
    const std::size_t start = platform::AsciiUppered(source).find(kKeyword);
    if (start == source.npos) return source;
    const std::u16string_view after = source.substr(start + kKeyword.size());
    return !after.empty() && IsWhitespace(after.front()) ? source.substr(start) : source;
}

std::optional<std::u16string> ProcedureSourceQuery(const Connection& connection,
                                                   const ProcedureRecord& procedure) {
    const std::u16string_view name = procedure.name;
    const std::u16string_view owner = ViewOf(procedure.owner);
    CatalogManager& catalog = connection.Catalog();

    // With packages, the source is looked up by the package and not by the procedure, so
    // "pkg.proc" asks for the source of "pkg".
    if (const std::size_t dot = name.find(u'.');
        connection.Syntax().Flags.PackageProcedures && dot != name.npos) {
        return catalog.BuildSelectObjectSource(u"VQSelectPackageSyntax", name.substr(0, dot), owner);
    }
    // These system procedures are read by a query that names their database in full, so it works
    // from another one. When that database is the current one already, the general query below is
    // used.
    if (procedure.isSystem && connection.Provider() == ProviderKind::OrvClient &&
        !EqualsIgnoringCase(connection.GetSettings().Database, u"tlvsystemprocs")) {
        return FillPlaceholders(
            u"select text from tlvsystemprocs.dbo.syscomments where id = object_id('tlvsystemprocs.dbo.%s')",
            {EscapeLiteral(connection.Request(), name)});
    }
    return catalog.BuildSelectObjectSource(u"VQSelectProcSyntax", name, owner);
}

// From a row of table owner, table name and database link. Empty when the row names no table.
std::u16string SynonymDefinition(std::u16string_view owner, std::u16string_view synonym, SafeArrayView row) {
    // A missing cell reads as empty, so a row without cells leads to the empty answer below.
    const auto textAt = [row](std::size_t index) { return row.At(index) ? row.At(index)->Text() : u""; };
    const std::u16string_view tableOwner = textAt(0);
    const std::u16string_view table = textAt(1);
    const std::u16string_view link = textAt(2);
    if (table.empty()) return {};

    // With owner APP, synonym S and the row HR, EMP, L the result is "CREATE SYNONYM APP.S FOR
    // HR.EMP @L". A public synonym gets no owner before its name.
    std::u16string text = EqualsIgnoringCase(owner, u"PUBLIC")
                              ? u"CREATE PUBLIC SYNONYM "
                              : FillPlaceholders(u"CREATE SYNONYM %s.", {owner});
    text.append(synonym).append(u" FOR ");
    if (!tableOwner.empty()) text.append(tableOwner).append(u".");
    text.append(table);
    if (!link.empty()) text.append(u" @").append(link);
    return text;
}

// Empty when there is no such synonym, and after a failure.
std::u16string ReadOracleSynonym(Connection& connection) {
    DbRequest& request = connection.Request();
    const std::u16string_view owner = ViewOf(request.ownerName);
    const std::u16string_view synonym = ViewOf(request.sqlText);
    std::u16string query = FillPlaceholders(
        u"SELECT TABLE_OWNER,TABLE_NAME,DB_LINK FROM SYS.ALL_SYNONYMS WHERE OWNER = '%s' AND SYNONYM_NAME = "
        u"'%s'",
        {EscapeLiteral(request, owner), EscapeLiteral(request, synonym)});
    // Folds the names in the literals along with the keywords, since Oracle keeps unquoted names
    // in upper case. The views owner and synonym are not touched, and go into the answer as the
    // request spelled them.
    FoldCase(query.data(), IdentifierCase::Upper);

    return SynonymDefinition(owner, synonym, ReadSynonymRow(connection, query));
}

}  // namespace

void Connection::GetViewText() {
    const std::u16string source =
        ReadSource(*this, Catalog().BuildSelectObjectSource(u"VQSelectViewSyntax", ViewOf(request_.sqlText),
                                                            ViewOf(request_.ownerName)));
    Answer(request_, FromSelectOn(source), Message::NoViewText);
}

void Connection::GetProcedureText() {
    const auto* const procedure = request_.ArgumentAs<const ProcedureRecord>();
    if (!procedure) {
        Fail(request_, MissingRecordMessage(u"procedure"));
        return;
    }

    std::u16string source = ReadSource(*this, ProcedureSourceQuery(*this, *procedure));
    // Oracle's dictionary keeps the source without the words that create the object. An empty
    // source must stay empty, or Answer would not see that there is none.
    if (!source.empty() && serverKind_ == ServerKind::Oracle) source.insert(0, u"CREATE OR REPLACE ");
    Answer(request_, source, Message::NoProcedureText);
}

void Connection::GetSynonymText() {
    // Other servers are not queried, and get the sentence.
    Answer(request_, serverKind_ == ServerKind::Oracle ? ReadOracleSynonym(*this) : u"",
           Message::NoSynonymText);
}

}  // namespace vq::ado
