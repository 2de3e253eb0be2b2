#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The five tables of the extended-attribute catalog.
namespace vq::ado {

enum class CatalogColumnKind {
    Text,       // of the column's own length
    TableName,  // text as long as the server's longest table or column name
    OwnerName,  // text as long as its longest owner name
    Small,
    Int,
};

struct CatalogColumn {
    std::u16string_view name;
    CatalogColumnKind kind;
    std::uint32_t length = 0;
    bool isKey = false;
};

struct CatalogTable {
    std::u16string_view name;
    std::span<const CatalogColumn> columns;
};

// In the order in which they are looked for and created.
std::span<const CatalogTable> CatalogTables();

// The catalog table of that name, in any letter case, or null.
const CatalogTable* FindCatalogTable(std::u16string_view name);

}  // namespace vq::ado
