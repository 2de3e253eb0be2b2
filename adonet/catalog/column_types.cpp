#include "adonet/catalog/column_types.h"

#include <algorithm>

#include "adonet/connection.h"

namespace vq::ado {
namespace {

using Candidates = std::span<const CatalogColumnType>;

// Each in order of preference.
constexpr CatalogColumnType kTextTypes[] = {
    {ProviderCode::VarChar, HostColumnType::VarChar},
    {ProviderCode::NVarChar, HostColumnType::VarChar},
    {ProviderCode::Char, HostColumnType::Char},
};

constexpr CatalogColumnType kSmallIntTypes[] = {
    {ProviderCode::Int16, HostColumnType::Int16},        {ProviderCode::Int32, HostColumnType::Int32},
    {ProviderCode::Double, HostColumnType::Double},      {ProviderCode::Decimal, HostColumnType::Decimal, 5},
    {ProviderCode::Numeric, HostColumnType::Decimal, 5},
};

constexpr CatalogColumnType kIntTypes[] = {
    {ProviderCode::Int32, HostColumnType::Int32},
    {ProviderCode::Double, HostColumnType::Double},
    {ProviderCode::Decimal, HostColumnType::Decimal, 10},
    {ProviderCode::Numeric, HostColumnType::Decimal, 10},
};

CatalogColumnType FirstOffered(const Connection& connection, Candidates candidates) {
    return *std::find_if(candidates.begin(), candidates.end() - 1,
                         [&](const CatalogColumnType& type) { return type.IsOfferedBy(connection); });
}

CatalogColumnType TextOfLength(const Connection& connection, std::uint32_t length) {
    CatalogColumnType type = FirstOffered(connection, kTextTypes);
    type.length = length;
    return type;
}

}  // namespace

bool CatalogColumnType::IsOfferedBy(const Connection& connection) const {
    return connection.HasType(ProviderCodeField(typeId), hostType);
}

CatalogColumnType ChooseCatalogColumnType(const Connection& connection, const CatalogColumn& column) {
    switch (column.kind) {
    case CatalogColumnKind::Small: return FirstOffered(connection, kSmallIntTypes);
    case CatalogColumnKind::Int: return FirstOffered(connection, kIntTypes);
    case CatalogColumnKind::TableName:
        return TextOfLength(connection, connection.Syntax().MaxTableNameLength);
    case CatalogColumnKind::OwnerName:
        return TextOfLength(connection, connection.Syntax().MaxOwnerNameLength);
    case CatalogColumnKind::Text: break;
    }
    return TextOfLength(connection, column.length);
}

}  // namespace vq::ado
