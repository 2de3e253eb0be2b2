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

// A row that a new table starts with. Its name is also its text.
struct SeedRow {
    std::u16string_view name;
    std::u16string_view otherValues;  // as they stand in the INSERT
};

struct CatalogTableEntry {
    std::u16string_view name;
    std::u16string_view indexName;
    std::span<const CatalogColumn> columns;
    std::span<const SeedRow> seedRows{};
    std::size_t seedPieces = 0;  // the size hint for writing them
};

inline constexpr std::u16string_view kTablesCatalog = u"vqcattbl";
inline constexpr std::u16string_view kColumnsCatalog = u"vqcatcol";
inline constexpr std::u16string_view kFormatsCatalog = u"vqcatfmt";
inline constexpr std::u16string_view kValidationsCatalog = u"vqcatvld";
inline constexpr std::u16string_view kEditStylesCatalog = u"vqcatedt";

// In the order in which they are looked for and created.
std::span<const CatalogTableEntry> CatalogTables();

// The catalog table of that name, in any letter case, or null.
const CatalogTableEntry* FindCatalogTable(std::u16string_view name);

}  // namespace vq::ado
