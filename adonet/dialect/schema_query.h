#pragma once

// What the schema queries have in common.

#include <functional>
#include <initializer_list>

#include "adonet/connection.h"
#include "adonet/dialect/object_name.h"
#include "sdk/db_schema_records.h"
#include "sdk/host_memory.h"

namespace vq::ado {

// The longest owner or object name that a schema query takes from a request.
inline constexpr std::size_t kMaxRequestedNameLength = 129;

// The table in the request's `sqlText`, with the owner in `ownerName`.
ObjectName RequestedName(const DbRequest& request);

// The same, with the request's default owner when it names none.
ObjectName RequestedNameOrDefaultOwner(const DbRequest& request);

// The first table of the list in the request's argument, or null.
inline TableRecord* RequestedTable(const DbRequest& request) {
    return FirstItemOf<TableRecord>(request.ArgumentAs<HostList>());
}

ObjectName NameOf(const TableRecord& table);

// Narrows a collection to one object. An empty part is left open, and so is the owner on a server that has
// none.
SafeArray RestrictionsFor(SchemaCollection collection, const ObjectName& object, const SyntaxRecord& syntax);

// Each of these stops at the first row that `process` fails on, or that is no row.
using RowHandler = std::function<HRESULT(SafeArrayView row)>;
HRESULT ForEachRow(DbRequest& request, SafeArrayView rows, const RowHandler& process);
HRESULT ForEachSchemaRow(Connection& connection, SchemaCollection collection, SafeArrayView restrictions,
                         const RowHandler& process);
HRESULT ForEachRowAbout(Connection& connection, SchemaCollection collection, const ObjectName& table,
                        const RowHandler& process);

// The first row that a query about an Oracle synonym finds. Null when there is none, and after a failure.
SafeArray ReadSynonymRow(Connection& connection, std::u16string_view query);

struct ListedColumn {
    ColumnRecord* record = nullptr;
    std::int32_t position = 0;  // in the list, from 1; 0 for a column that is not in it
};

// Prefers the exact name. Another letter case will do, since the list's names may have been folded.
ListedColumn FindColumn(HostList* columns, std::u16string_view name);

// Lower-cases the names in place if the server does not keep their case. Any of them may be null.
void FoldReportedNames(Dialect& dialect, std::initializer_list<char16_t*> names);

// Hands the list to the runtime as the request's result. An empty list is answered as none.
template <typename Record>
void AnswerWith(DbRequest& request, PoolList<Record>& list) {
    if (!list.Empty()) request.SetResult(list.Release());
}

// Frees the texts that a schema query attaches to a record, for a PoolList of them.
void FreeTexts(Pool pool, TableRecord& table);
void FreeTexts(Pool pool, ColumnRecord& column);
void FreeTexts(Pool pool, IndexRecord& index);
void FreeTexts(Pool pool, ProcedureRecord& procedure);

}  // namespace vq::ado
