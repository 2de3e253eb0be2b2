// The bridge's schema collections, from ODBC's catalog functions. Both functions throw odbc::Error.
#pragma once

#include <string>
#include <vector>

#include "sdk/data_bridge.h"
#include "standins/vqrth/database.h"

namespace vq::standin {

// Each row is an array as sdk/bridge_rows.h lays it out. A restriction is a name, never a pattern.
std::vector<Variant> ReadSchema(Database& database, SchemaCollection collection, SafeArrayView restrictions);

// The columns of the primary key or else of the first unique index, separated by commas.
std::u16string ReadKeyColumns(Database& database, std::u16string_view owner, std::u16string_view table);

}  // namespace vq::standin
