/*
 * Asks a provider for its data types and turns the answer into the connection's type list. Each
 * row is read through the caller's layout, completed from the type table by its provider code and
 * handed to `append`, which decides what enters the list. The list is built apart and replaces the
 * connection's only on success.
 */
#include "adonet/dialect/provider_types.h"

#include <utility>

#include "adonet/connection.h"
#include "adonet/dialect/schema_query.h"
#include "adonet/dialect/schema_row.h"
#include "adonet/dialect/type_table.h"

namespace vq::ado {
namespace {

TypeRow ReadType(SchemaRow& row, const TypeRowLayout& layout) {
    TypeRow type{
        .typeName = row.Name(layout.name),
        .columnSize = row.Count(layout.columnSize),
        .createParams = row.Name(layout.createParams),
        .autoIncrement = row.IsSet(layout.autoIncrement),
        .maxScale = static_cast<std::int16_t>(row.Count(layout.maxScale)),
        .isLong = row.IsSet(layout.isLong),
        .isFixedLength = row.IsSet(layout.isFixedLength),
        .providerCode = row.Code(layout.providerCode),
    };
    if (const auto known = FindTypeTableRow(type.providerCode)) {
        type.typeId = ProviderCodeField(type.providerCode);
        type.hostType = known->hostType;
        type.defaultLength = known->defaultLength;
        type.typeTableValue = known->typeTableValue;
        type.describeCode = known->describeCode;
    }
    // A type that takes a scale but reports a maximum of 0 gets its column size instead: 38 for a
    // size of 38.
    if (type.TakesScale() && type.maxScale == 0) type.maxScale = static_cast<std::int16_t>(type.columnSize);
    return type;
}

}  // namespace

HRESULT LoadProviderTypes(Connection& connection, const TypeRowLayout& layout, const AppendType& append) {
    TypeList types;
    const HRESULT hr =
        ForEachSchemaRow(connection, SchemaCollection::DataTypes, {}, [&](SafeArrayView elements) {
            SchemaRow row(elements);
            TypeRow type = ReadType(row, layout);
            if (row.TooShort()) return FailShortRow(connection.Request());
            // The first row of a name wins, and entries that `append` added itself count too.
            if (!FindTypeByName(types, type.typeName)) append(std::move(type), types);
            return kOk;
        });
    if (Succeeded(hr)) connection.Types() = std::move(types);
    return hr;
}

}  // namespace vq::ado
