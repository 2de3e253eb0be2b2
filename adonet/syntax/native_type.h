#pragma once

#include <optional>
#include <string>

#include "adonet/dialect/type_row.h"
#include "sdk/data_bridge.h"
#include "sdk/db_schema_records.h"

namespace vq::ado {

// Without a connection, the runtime's columns carry no type id that the server would know.
enum class TypeMatch { Exact, HostTypeOnly };

// The column's type as DDL writes it, such as "decimal(10,2)". Nothing when the list has no such type.
std::optional<std::u16string> GetNativeTypeText(const ColumnRecord& column, const TypeList& types,
                                                ServerKind server, TypeMatch match);

}  // namespace vq::ado
