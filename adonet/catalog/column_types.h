#pragma once

#include <cstdint>

#include "adonet/catalog/catalog_tables.h"
#include "sdk/db_values.h"
#include "sdk/provider_code.h"

namespace vq::ado {

class Connection;

struct CatalogColumnType {
    ProviderCode typeId;
    HostColumnType hostType;
    std::uint32_t length = 0;  // of a text; the precision of a decimal

    bool IsOfferedBy(const Connection& connection) const;
};

// The best type for the column among those of the connection's provider. When none of them will do, the
// answer is one that the provider does not offer.
CatalogColumnType ChooseCatalogColumnType(const Connection& connection, const CatalogColumn& column);

}  // namespace vq::ado
