#pragma once

// The type lists of the providers that serve one kind of server, and so need not be asked for theirs.

#include <cstdint>

#include "adonet/dialect/type_row.h"

namespace vq::ado {

// `versionLevel` is what the bridge reported at connect. Higher levels have more types.
TypeList SqlClientTypes(std::int32_t versionLevel);
TypeList OrvClientTypes(std::int32_t versionLevel);
TypeList OracleTypes(std::int32_t versionLevel);

}  // namespace vq::ado
