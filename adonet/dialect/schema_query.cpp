#include "adonet/dialect/schema_query.h"

#include "adonet/dialect/dialect.h"
#include "adonet/messages.h"
#include "adonet/syntax/sql_text.h"
#include "sdk/bridge_rows.h"

namespace vq::ado {
namespace {

using platform::ViewOf;

struct RestrictionLayout {
    std::size_t size;
    std::size_t owner;
    std::size_t name;
};

constexpr RestrictionLayout LayoutOf(SchemaCollection collection) {
    switch (collection) {
    case SchemaCollection::Tables:
        return {table_list_restriction::kSize, table_list_restriction::kOwner,
                table_list_restriction::kTable};
    case SchemaCollection::Indexes:
        return {index_restriction::kSize, index_restriction::kOwner, index_restriction::kTable};
    case SchemaCollection::ForeignKeys:
        return {foreign_key_restriction::kSize, foreign_key_restriction::kOwner,
                foreign_key_restriction::kTable};
    case SchemaCollection::Parameters:
    case SchemaCollection::CallParameters:
        return {parameter_restriction::kSize, parameter_restriction::kOwner,
                parameter_restriction::kProcedure};
    default: return {table_restriction::kSize, table_restriction::kOwner, table_restriction::kTable};
    }
}

std::u16string RequestedText(const char16_t* text) {
    return std::u16string(ViewOf(text).substr(0, kMaxRequestedNameLength));
}

}  // namespace

ObjectName RequestedName(const DbRequest& request) {
    return {RequestedText(request.ownerName), RequestedText(request.sqlText)};
}

ObjectName RequestedNameOrDefaultOwner(const DbRequest& request) {
    ObjectName table = RequestedName(request);
    if (table.owner.empty()) table.owner = RequestedText(request.defaultOwner);
    return table;
}

ObjectName NameOf(const TableRecord& table) {
    return {std::u16string(ViewOf(table.owner)), table.name};
}

SafeArray RestrictionsFor(SchemaCollection collection, const ObjectName& object, const SyntaxRecord& syntax) {
    const RestrictionLayout layout = LayoutOf(collection);
    SafeArray restrictions = SafeArray::OfSize(layout.size);
    if (syntax.Flags.OwnerQualifiedNames && !object.owner.empty())
        restrictions.Variants()[layout.owner] = object.owner;
    if (!object.name.empty()) restrictions.Variants()[layout.name] = object.name;
    return restrictions;
}

HRESULT ForEachRow(DbRequest& request, SafeArrayView rows, const RowHandler& process) {
    for (const Variant& row : rows.Variants()) {
        if (!row.IsArray()) return Fail(request, u"Failed to retrieve schema data.");
        if (const HRESULT hr = process(row.Array()); Failed(hr)) return hr;
    }
    return kOk;
}

HRESULT ForEachSchemaRow(Connection& connection, SchemaCollection collection, SafeArrayView restrictions,
                         const RowHandler& process) {
    std::int32_t count = 0;
    SafeArray rows;
    const HRESULT hr = connection.CallBridge(&AdoNetBridge::GetSchema, collection, restrictions,
                                             SchemaFlags::None, &count, &rows);
    return Failed(hr) ? hr : ForEachRow(connection.Request(), rows, process);
}

HRESULT ForEachRowAbout(Connection& connection, SchemaCollection collection, const ObjectName& table,
                        const RowHandler& process) {
    return ForEachSchemaRow(connection, collection, RestrictionsFor(collection, table, connection.Syntax()),
                            process);
}

SafeArray ReadSynonymRow(Connection& connection, std::u16string_view query) {
    SafeArray rows;
    std::int32_t count = 0;
    if (Failed(connection.CallBridge(&AdoNetBridge::QueryRows, Bstr(query), &rows, &count))) return {};
    const Variant* row = rows.At(0);
    if (!row) return {};
    if (row->IsArray()) return SafeArray(row->Array());
    Fail(connection.Request(), u"Failed to retrieve synonym information.");
    return {};
}

ListedColumn FindColumn(HostList* columns, std::u16string_view name) {
    ListedColumn found;
    std::int32_t position = 0;
    for (ColumnRecord& column : ListRange<ColumnRecord>(columns)) {
        const ListedColumn candidate{&column, ++position};
        if (ViewOf(column.name) == name) return candidate;
        if (!found.record && platform::EqualsIgnoringCase(ViewOf(column.name), name)) found = candidate;
    }
    return found;
}

void FoldReportedNames(Dialect& dialect, std::initializer_list<char16_t*> names) {
    if (dialect.ProbeCaseSensitivity() != IdentifierCase::Lower) return;
    for (char16_t* name : names) FoldCase(name, IdentifierCase::Lower);
}

void FreeTexts(Pool pool, TableRecord& table) {
    pool.Free(table.owner);
}

void FreeTexts(Pool pool, ColumnRecord& column) {
    pool.Free(column.name);
    pool.Free(column.typeName);
    pool.Free(column.defaultValue);
}

void FreeTexts(Pool pool, IndexRecord& index) {
    for (std::size_t i = 0; i < kMaxKeyColumns; ++i) pool.Free(index.columnNames[i]);
}

void FreeTexts(Pool pool, ProcedureRecord& procedure) {
    pool.Free(procedure.owner);
}

}  // namespace vq::ado
