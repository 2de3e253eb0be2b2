/*
 * Loads the types for providers that have no dialect of their own. It describes to
 * LoadProviderTypes where a provider's row keeps each value, and appends each type it gets back
 * unchanged. On a ConnectChecked request it first sets the type table values that the connected
 * server needs.
 */
#include <utility>

#include "adonet/dialect/provider_dialects.h"
#include "adonet/dialect/provider_types.h"
#include "adonet/dialect/type_table.h"
#include "sdk/bridge_rows.h"

namespace vq::ado {
namespace {

// Maps the fields of a TypeRow to the columns of the provider's data type rows.
constexpr TypeRowLayout kLayout = {
    .name = data_type_row::kName,
    .providerCode = data_type_row::kProviderCode,
    .columnSize = data_type_row::kColumnSize,
    .createParams = data_type_row::kCreateParameters,
    .autoIncrement = data_type_row::kAutoIncrement,
    .maxScale = data_type_row::kMaxScale,
    .isLong = data_type_row::kIsLong,
    .isFixedLength = data_type_row::kIsFixedLength,
};

// What these servers need in place of a 0 in the type table.
struct Adjustment {
    ServerKind server;
    ProviderCode code;
    std::uint32_t typeTableValue;
};
// On SqlPellora, for example, Binary and VarBinary get 50. A server that is not listed keeps the
// table's values.
constexpr Adjustment kAdjustments[] = {
    {ServerKind::Informix, ProviderCode::Money, 16},
    {ServerKind::SqlPellora, ProviderCode::Binary, 50},
    {ServerKind::SqlPellora, ProviderCode::VarBinary, 50},
};

}  // namespace

HRESULT GenericDialect::LoadTypeList() {
    // This precedes the load, so the adjusted values are in place by then. Other requests that
    // load types skip it.
    if (Request().functionCode == FunctionCode::ConnectChecked) {
        for (const auto& [server, code, value] : kAdjustments) {
            if (server == Server()) AdjustTypeTableValue(code, value);
        }
    }
    return LoadProviderTypes(GetConnection(), kLayout,
                             [](TypeRow type, TypeList& types) { types.push_back(std::move(type)); });
}

}  // namespace vq::ado
