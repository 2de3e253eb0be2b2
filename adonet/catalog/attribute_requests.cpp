// The requests that answer tables and columns with their extended attributes.

#include "adonet/catalog/catalog_manager.h"
#include "adonet/catalog/column_attributes.h"
#include "adonet/catalog/pool_table.h"
#include "adonet/dialect/schema_query.h"
#include "adonet/messages.h"
#include "adonet/request_pool.h"
#include "adonet/text.h"

namespace vq::ado {
namespace {

using platform::CopyTruncated;
using platform::ViewOf;

const char16_t* VQ_CALL ColumnNameOf(const void* entry) {
    return static_cast<const ColumnLookupEntry*>(entry)->columnName;
}

// Fills the records of `columns`, which belong to `table`.
HRESULT ReadColumns(Connection& connection, const TableRecord& table, HostList* columns,
                    const ColumnRecord* onlyColumn) {
    using Lookup = PoolTable<ColumnLookupEntry>;
    Lookup lookup(PoolOf(connection.Request()), nullptr, ColumnNameOf, Lookup::Keys::Unique);
    for (ColumnRecord& column : ListRange<ColumnRecord>(columns)) {
        lookup.Insert([&](ColumnLookupEntry& entry) {
            CopyTruncated(entry.columnName, connection.Catalog().LookupKey(ViewOf(column.name)));
            CopyTruncated(entry.tableName, table.name);
            CopyTruncated(entry.owner, ViewOf(table.owner));
            entry.column = &column;
        });
    }
    return connection.Catalog().ReadColumnAttributesForColumn(table, lookup.Get(), onlyColumn);
}

void ForEachTextAttribute(const auto& visit) {
    for (const ColumnAttribute& attribute : kColumnAttributes)
        if (attribute.kind == ColumnAttribute::Text) visit(attribute);
}

void FreeNameAndAttributes(Pool pool, ColumnRecord& column) {
    pool.Free(column.name);
    ForEachTextAttribute(
        [&](const ColumnAttribute& attribute) { pool.Free(attribute.Get<char16_t*>(column)); });
}

}  // namespace

HRESULT Connection::GetTablesWithAttributes() {
    if (IsEmpty(request_.sqlText)) return kFail;
    if (const HRESULT hr = GetTables(); Failed(hr) || !request_.result || request_.catalogUnavailable)
        return hr;

    PoolList<TableRecord> tables(PoolOf(request_), FreeTexts, request_.ResultAs<HostList>());
    request_.result = 0;
    const HRESULT hr = Catalog().ReadTableAttributes(*FirstItemOf<TableRecord>(tables.Get()));
    if (Succeeded(hr)) AnswerWith(request_, tables);
    return hr;
}

HRESULT Connection::GetTableAttributes() {
    if (request_.catalogUnavailable) return kOk;
    auto* const table = request_.ArgumentAs<TableRecord>();
    if (!table) return Fail(request_, MissingRecordMessage(u"table"));

    const HRESULT hr = Catalog().ReadTableAttributes(*table);
    return Failed(hr) ? hr : ReadColumns(*this, *table, table->columns, nullptr);
}

// Answers a copy of the runtime's record. Where the catalog has no text, the copy shares the record's.
HRESULT Connection::GetColumnAttributes() {
    const auto* const given = request_.ArgumentAs<const ColumnRecord>();
    if (!given) return Fail(request_, MissingRecordMessage(u"column"));
    if (IsEmpty(request_.sqlText)) return kFail;

    TableRecord table{};
    CopyTruncated(table.name, request_.sqlText);
    table.owner = request_.ownerName;

    // Until it is answered the copy holds only texts of its own, so that a failure can free them all.
    const Pool pool = PoolOf(request_);
    PoolList<ColumnRecord> answer(pool, FreeNameAndAttributes);
    ColumnRecord& column = answer.Append() = *given;
    ForEachTextAttribute(
        [&](const ColumnAttribute& attribute) { attribute.Set<char16_t*>(column, nullptr); });
    column.name = nullptr;
    column.name = pool.Copy(ViewOf(given->name)).release();
    CopyTruncated(column.tableName, table.name);
    if (const HRESULT hr = ReadColumns(*this, table, answer.Get(), &column); Failed(hr)) return hr;

    ForEachTextAttribute([&](const ColumnAttribute& attribute) {
        if (!attribute.Get<char16_t*>(column)) attribute.Set(column, attribute.Get<char16_t*>(*given));
    });
    AnswerWith(request_, answer);
    return kOk;
}

}  // namespace vq::ado
