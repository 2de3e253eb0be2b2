// Tables and their columns, and the synonyms that stand for tables.

#include "adonet/catalog/catalog_manager.h"
#include "adonet/dialect/dialect.h"
#include "adonet/dialect/schema_query.h"
#include "adonet/dialect/schema_row.h"
#include "adonet/messages.h"
#include "adonet/request_pool.h"
#include "adonet/syntax/sql_text.h"
#include "adonet/text.h"

namespace vq::ado {
namespace {

using platform::ViewOf;

constexpr std::u16string_view kSynonymQuery =
    u"SELECT TABLE_OWNER,TABLE_NAME FROM SYS.ALL_SYNONYMS WHERE OWNER = '%s' AND SYNONYM_NAME = '%s' AND "
    u"(DB_LINK IS NULL OR DB_LINK = '')";

std::u16string QueryAbout(DbRequest& request, std::u16string_view query, const ObjectName& object) {
    return FillPlaceholders(query,
                            {EscapeLiteral(request, object.owner), EscapeLiteral(request, object.name)});
}

// A column that a user has added to a catalog table is the user's own.
bool IsSystemColumn(const TableRecord& table, const ColumnRecord& column) {
    if (!table.isSystem) return false;
    return !platform::StartsWithIgnoringCase(table.name, u"VQCAT") ||
           CatalogManager::IsCatalogColumn(ViewOf(column.name), table.name);
}

}  // namespace

HRESULT Connection::GetAllTables() {
    if (request_.sqlText) *request_.sqlText = 0;
    return GetTables();
}

HRESULT Connection::GetTables() {
    ObjectName wanted = RequestedName(request_);
    if (wanted.name.empty()) wanted.owner.clear();
    FoldToUpper(wanted.name.data(), Syntax());

    std::int32_t count = 0;
    SafeArray rows;
    if (const HRESULT hr = GetTablesSchema(wanted, SchemaFlags::None, count, rows); Failed(hr)) return hr;

    PoolList<TableRecord> tables(PoolOf(request_), FreeTexts);
    const HRESULT hr = ForEachRow(request_, rows, [&](SafeArrayView row) {
        TableRecord& table = tables.Append();
        if (const HRESULT read = dialect_->ProcessTableRows(row, table); Failed(read)) return read;
        if (Catalog().IsCatalogOrSystemTable(ViewOf(table.owner), table.name)) table.isSystem = 1;
        FoldReportedNames(*dialect_, {table.owner, table.name});
        return kOk;
    });
    if (Succeeded(hr)) AnswerWith(request_, tables);
    return hr;
}

HRESULT Connection::GetTablesSchema(const ObjectName& table, SchemaFlags flags, std::int32_t& count,
                                    SafeArray& rows) {
    return CallBridge(&AdoNetBridge::GetSchema, SchemaCollection::Tables,
                      RestrictionsFor(SchemaCollection::Tables, table, Syntax()), flags, &count, &rows);
}

HRESULT Connection::GetColumns() {
    auto* table = request_.ArgumentAs<TableRecord>();
    if (!table) return Fail(request_, MissingRecordMessage(u"table"));
    ObjectName name = NameOf(*table);
    if (const HRESULT hr = ResolveTable(name); Failed(hr)) return hr;

    PoolList<ColumnRecord> columns(PoolOf(request_), FreeTexts);
    std::int32_t count = 0;
    HRESULT hr = ForEachRowAbout(*this, SchemaCollection::Columns, name, [&](SafeArrayView row) {
        ColumnRecord& column = columns.Append();
        if (const HRESULT read = dialect_->ProcessColumnRows(row, column); Failed(read)) return read;
        column.isSystemColumn = IsSystemColumn(*table, column);
        FoldReportedNames(*dialect_, {column.name});
        ++count;
        return kOk;
    });
    if (Succeeded(hr) && providerKind_ == ProviderKind::OleDb && !Syntax().ColumnDefaultsQuery.empty())
        hr = GetColumnDefaults(name, columns.Get());

    table->columnCount = Succeeded(hr) ? count : 0;
    if (Succeeded(hr)) AnswerWith(request_, columns);
    return hr;
}

// The OLE DB provider's column rows have no defaults, so the server is asked for them.
HRESULT Connection::GetColumnDefaults(const ObjectName& table, HostList* columns) {
    SafeArray answer;
    const Bstr query(QueryAbout(request_, Syntax().ColumnDefaultsQuery, table));
    if (const HRESULT hr = CallBridge(&AdoNetBridge::GetColumnDefaults, query, &answer); Failed(hr))
        return hr;

    SchemaRow pairs(answer);
    for (std::size_t i = 0; i + 1 < pairs.Size(); i += 2) {
        const std::optional<std::u16string> reported = pairs.Text(i + 1);
        ColumnRecord* column = FindColumn(columns, pairs.Name(i)).record;
        if (!reported || !column) continue;
        column->defaultValue = PoolOf(request_).Replace(
            column->defaultValue,
            serverKind_ == ServerKind::SqlServer ? SqlServerDefaultKeyword(*reported) : *reported);
    }
    return kOk;
}

HRESULT Connection::ResolveTable(ObjectName& table) {
    if (table.name.empty()) return kFail;
    const auto* record = request_.ArgumentAs<const TableRecord>();
    const bool isSynonym = providerKind_ == ProviderKind::Oracle && record && record->isSynonym &&
                           NameOf(*record).EqualsIgnoringCase(table);
    return isSynonym ? ResolveSynonym(table) : kOk;
}

HRESULT Connection::ResolveSynonym(ObjectName& name) {
    if (name.owner.empty()) return kFail;
    if (!synonymCache_.synonym.EqualsIgnoringCase(name)) {
        const SafeArray answer = ReadSynonymRow(*this, QueryAbout(request_, kSynonymQuery, name));
        SchemaRow row(answer);
        if (!row.HoldsText(0) || !row.HoldsText(1)) return kFail;
        synonymCache_ = {.synonym = name, .table = {row.Name(0), row.Name(1)}};
    }
    name = synonymCache_.table;
    return kOk;
}

}  // namespace vq::ado
