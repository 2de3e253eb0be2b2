// The records in which the runtime and a database interface exchange the extended-attribute catalog. They
// follow the rules of sdk/db_schema_records.h.
#pragma once

#include "sdk/db_schema_records.h"

namespace vq {

#pragma pack(push, 1)

// A display format, a validation rule, or one row of an edit style.
struct CatalogRow {
    char16_t* name;
    char16_t* text;
    std::uint32_t type;
    std::uint32_t counter;  // of changes; 0 in a row that is not yet paired with a stored one
    std::int32_t flag;
    std::int16_t sequence;
    char16_t* secondText;  // a validation rule's message, or an edit style's work text
    std::byte reserved01A[64];
};

// Says which record receives a column's attributes. Sorted tables of these have the column name as key.
struct ColumnLookupEntry {
    char16_t columnName[kNameCapacity];
    char16_t tableName[kNameCapacity];  // empty matches any
    char16_t owner[kNameCapacity];      // likewise
    ColumnRecord* column;
    std::byte reserved30A[126];
};

// The start of the runtime's record of a table whose column attributes it wants.
struct TableNameEntry {
    char16_t name[kNameCapacity];
    std::byte reserved102[258];
    char16_t owner[kNameCapacity];
};

#pragma pack(pop)

VQ_ASSERT_OFFSET(CatalogRow, text, 0x04);
VQ_ASSERT_OFFSET(CatalogRow, type, 0x08);
VQ_ASSERT_OFFSET(CatalogRow, counter, 0x0c);
VQ_ASSERT_OFFSET(CatalogRow, flag, 0x10);
VQ_ASSERT_OFFSET(CatalogRow, sequence, 0x14);
VQ_ASSERT_OFFSET(CatalogRow, secondText, 0x16);
VQ_ASSERT_SIZE(CatalogRow, 90);

VQ_ASSERT_OFFSET(ColumnLookupEntry, tableName, 0x102);
VQ_ASSERT_OFFSET(ColumnLookupEntry, owner, 0x204);
VQ_ASSERT_OFFSET(ColumnLookupEntry, column, 0x306);
VQ_ASSERT_SIZE(ColumnLookupEntry, 904);

VQ_ASSERT_OFFSET(TableNameEntry, owner, 0x204);

}  // namespace vq
