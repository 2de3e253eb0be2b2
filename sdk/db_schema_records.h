// The records in which the runtime and a database interface describe schema objects to each other.
//
// A record made for the runtime starts zero-filled, and its text pointers are pool copies; a null text and
// an empty one mean the same. The reserved bytes are the runtime's. Fields are unaligned: copy them rather
// than binding references to them.

#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/abi.h"

namespace vq {

struct HostList;

// Capacities are in characters, with the terminator.
inline constexpr std::size_t kNameCapacity = 129;
inline constexpr std::size_t kProcedureNameCapacity = 256;
inline constexpr std::size_t kFaceNameCapacity = 32;

inline constexpr std::size_t kMaxKeyColumns = 32;

enum class NullCode : std::int32_t { Nullable = 20, NotNull = 21 };

// Anything but Revoke is a grant.
enum class GrantKind : std::uint16_t { Grant = u'G', Revoke = u'R' };

#pragma pack(push, 1)

// A font as Windows describes it.
struct FontRecord {
    std::int32_t lfHeight;
    std::byte reserved004[12];
    std::uint32_t lfWeight;
    std::uint8_t lfItalic;
    std::uint8_t lfUnderline;
    std::byte reserved016[1];
    std::uint8_t lfCharSet;
    std::byte reserved018[3];
    std::uint8_t lfPitchAndFamily;
    char16_t lfFaceName[kFaceNameCapacity];
};

// A table, view or synonym.
struct TableRecord {
    char16_t name[kNameCapacity];
    std::byte reserved102[4];
    char16_t* owner;
    std::byte reserved10A[4];
    char16_t* comment;
    std::int32_t columnCount;
    std::int32_t indexCount;
    FontRecord dataFont;
    FontRecord headingFont;
    FontRecord labelFont;
    HostList* columns;  // of ColumnRecord; for CreateIndex the key columns
    HostList* indexes;  // of IndexRecord
    char16_t* newName;
    std::byte reserved23A[272];
    std::int32_t isView;
    std::int32_t isSystem;  // belongs to the server or to the extended-attribute catalog
    std::byte reserved352[8];
    std::int32_t isSynonym;
    std::byte reserved35E[100];
};

// A column of a table or of a result, or a parameter of a procedure.
struct ColumnRecord {
    char16_t* name;
    std::byte reserved004[4];
    char16_t* comment;
    char16_t* typeName;
    std::uint32_t length;   // for a described text, the buffer's length in characters
    std::int32_t typeId;    // the provider's code until the type is matched
    std::int32_t hostType;  // only the low 16 bits count
    std::int32_t describeCode;
    std::byte reserved020[4];
    std::int32_t scale;
    std::uint32_t columnNumber;
    NullCode nullCode;
    char16_t* label;
    std::uint32_t labelPosition;
    char16_t* heading;
    std::uint32_t headingPosition;
    std::uint32_t justification;
    char16_t* displayFormat;
    std::uint32_t letterCase;
    std::uint32_t height;
    std::uint32_t width;
    char16_t* validationRule;
    char16_t* initialValue;
    std::int32_t needsQuoting;  // the name is not a plain identifier
    std::byte reserved060[4];
    std::int32_t takesParameters;  // the type takes a length in DDL
    std::uint32_t bitmap;
    std::int32_t takesScale;
    std::byte reserved070[4];
    void* valueBuffer;            // set by the runtime between describing and fetching
    std::int32_t* nullIndicator;  // likewise
    std::int32_t describeMarkA;
    std::int32_t describeMarkB;
    std::byte reserved084[4];
    std::uint32_t precision;
    char16_t tableName[kNameCapacity];
    std::byte reserved18E[258];
    std::int32_t isSystemColumn;
    char16_t* previousName;
    std::byte reserved298[8];
    char16_t* editStyle;
    std::byte reserved2A4[16];
    std::int32_t isOutput;
    std::int32_t isAutoIncrement;
    std::byte reserved2BC[4];
    char16_t* defaultValue;
    std::byte reserved2C4[4];
    std::int32_t parameterPosition;
    std::byte reserved2CC[100];
};

struct IndexRecord {
    char16_t name[kNameCapacity];
    std::int32_t keyCount;
    std::int32_t columnNumbers[kMaxKeyColumns];  // positions in the table's column list, from 1
    char16_t* columnNames[kMaxKeyColumns];
    std::int32_t ascending;
    std::int32_t unique;
    std::int32_t clustered;
    TableRecord* table;
    std::byte reserved216[4];
    char16_t owner[kNameCapacity];
    char16_t primaryKeyMark;  // 'Y' when backsPrimaryKey is set
    std::byte reserved31E[8];
    std::uint8_t backsPrimaryKey;
    std::byte reserved327[112];
};

struct PrimaryKeyRecord {
    char16_t name[kNameCapacity];
    std::int32_t keyCount;
    std::int32_t columnNumbers[kMaxKeyColumns];  // positions in the table's column list, from 1
    TableRecord* table;
    char16_t owner[kNameCapacity];
    std::uint8_t clustered;
    std::byte reserved28D[62];
};

struct ForeignKeyRecord {
    char16_t name[kNameCapacity];
    std::int32_t keyCount;
    std::int32_t columnNumbers[kMaxKeyColumns];  // positions in the table's column list, from 1
    TableRecord* table;
    char16_t owner[kNameCapacity];
    char16_t referencedTable[kNameCapacity];
    char16_t referencedOwner[kNameCapacity];
    std::uint8_t deleteRule1;  // the first rule of the server's list applies
    std::uint8_t deleteRule2;
    std::uint8_t deleteRule3;
    std::byte reserved493[1];
    std::uint8_t changed;  // must be dropped and added again
    std::byte reserved495[3];
    ForeignKeyRecord* partner;  // the same key in the other of the old and new lists
    std::byte reserved49C[52];
};

struct ProcedureRecord {
    char16_t name[kProcedureNameCapacity];
    std::int32_t number;
    char16_t* owner;
    std::byte reserved208[4];
    std::int32_t groupNumber;  // the number after the ";" of a grouped procedure
    std::int32_t isSystem;
    std::int32_t returnHostType;
    std::int32_t isFunction;
    std::byte reserved21C[20];
    std::int32_t returnPosition;
    std::byte reserved234[72];
};

struct GrantRecord {
    char16_t tableName[kNameCapacity + 1];
    char16_t tableOwner[kNameCapacity + 1];  // goes into the statement unchanged
    HostList* grantees;                      // of texts, as are the next two
    HostList* privileges;
    HostList* updateColumns;
    std::byte reserved214[4];
    GrantKind kind;
};

// What may follow ON DELETE in a foreign key, as ListDeleteRules answers it. The texts stay the interface's.
struct DeleteRuleList {
    std::uint16_t count;
    const char16_t* title;
    const char16_t* displayTexts;  // one after the other, each with its terminator
    std::uint16_t reserved;
};

// One comparison of an outer join, to be written in the server's own form.
struct OuterJoinRequest {
    const char16_t* firstColumn;
    const char16_t* secondColumn;
    const char16_t* comparison;
    const char16_t* outerColumn;  // whichever of the two belongs to the table that keeps all its rows
    char16_t* output;
    std::uint32_t capacity;  // in characters, with the terminator
};

// One of the provider's data types, as GetTypeList answers it.
struct DataTypeEntry {
    char16_t typeName[kNameCapacity];
    std::int32_t typeId;
    std::int32_t hostType;
    std::int32_t hasParams;
    std::int32_t takesScale;
    std::byte reserved112[12];
};

#pragma pack(pop)

VQ_ASSERT_OFFSET(FontRecord, lfHeight, 0x000);
VQ_ASSERT_OFFSET(FontRecord, lfWeight, 0x010);
VQ_ASSERT_OFFSET(FontRecord, lfItalic, 0x014);
VQ_ASSERT_OFFSET(FontRecord, lfUnderline, 0x015);
VQ_ASSERT_OFFSET(FontRecord, lfCharSet, 0x017);
VQ_ASSERT_OFFSET(FontRecord, lfPitchAndFamily, 0x01b);
VQ_ASSERT_OFFSET(FontRecord, lfFaceName, 0x01c);
VQ_ASSERT_SIZE(FontRecord, 92);

VQ_ASSERT_OFFSET(TableRecord, name, 0x000);
VQ_ASSERT_OFFSET(TableRecord, owner, 0x106);
VQ_ASSERT_OFFSET(TableRecord, comment, 0x10e);
VQ_ASSERT_OFFSET(TableRecord, columnCount, 0x112);
VQ_ASSERT_OFFSET(TableRecord, indexCount, 0x116);
VQ_ASSERT_OFFSET(TableRecord, dataFont, 0x11a);
VQ_ASSERT_OFFSET(TableRecord, headingFont, 0x176);
VQ_ASSERT_OFFSET(TableRecord, labelFont, 0x1d2);
VQ_ASSERT_OFFSET(TableRecord, columns, 0x22e);
VQ_ASSERT_OFFSET(TableRecord, indexes, 0x232);
VQ_ASSERT_OFFSET(TableRecord, newName, 0x236);
VQ_ASSERT_OFFSET(TableRecord, isView, 0x34a);
VQ_ASSERT_OFFSET(TableRecord, isSystem, 0x34e);
VQ_ASSERT_OFFSET(TableRecord, isSynonym, 0x35a);
VQ_ASSERT_SIZE(TableRecord, 962);

VQ_ASSERT_OFFSET(ColumnRecord, name, 0x000);
VQ_ASSERT_OFFSET(ColumnRecord, comment, 0x008);
VQ_ASSERT_OFFSET(ColumnRecord, typeName, 0x00c);
VQ_ASSERT_OFFSET(ColumnRecord, length, 0x010);
VQ_ASSERT_OFFSET(ColumnRecord, typeId, 0x014);
VQ_ASSERT_OFFSET(ColumnRecord, hostType, 0x018);
VQ_ASSERT_OFFSET(ColumnRecord, describeCode, 0x01c);
VQ_ASSERT_OFFSET(ColumnRecord, scale, 0x024);
VQ_ASSERT_OFFSET(ColumnRecord, columnNumber, 0x028);
VQ_ASSERT_OFFSET(ColumnRecord, nullCode, 0x02c);
VQ_ASSERT_OFFSET(ColumnRecord, label, 0x030);
VQ_ASSERT_OFFSET(ColumnRecord, labelPosition, 0x034);
VQ_ASSERT_OFFSET(ColumnRecord, heading, 0x038);
VQ_ASSERT_OFFSET(ColumnRecord, headingPosition, 0x03c);
VQ_ASSERT_OFFSET(ColumnRecord, justification, 0x040);
VQ_ASSERT_OFFSET(ColumnRecord, displayFormat, 0x044);
VQ_ASSERT_OFFSET(ColumnRecord, letterCase, 0x048);
VQ_ASSERT_OFFSET(ColumnRecord, height, 0x04c);
VQ_ASSERT_OFFSET(ColumnRecord, width, 0x050);
VQ_ASSERT_OFFSET(ColumnRecord, validationRule, 0x054);
VQ_ASSERT_OFFSET(ColumnRecord, initialValue, 0x058);
VQ_ASSERT_OFFSET(ColumnRecord, needsQuoting, 0x05c);
VQ_ASSERT_OFFSET(ColumnRecord, takesParameters, 0x064);
VQ_ASSERT_OFFSET(ColumnRecord, bitmap, 0x068);
VQ_ASSERT_OFFSET(ColumnRecord, takesScale, 0x06c);
VQ_ASSERT_OFFSET(ColumnRecord, valueBuffer, 0x074);
VQ_ASSERT_OFFSET(ColumnRecord, nullIndicator, 0x078);
VQ_ASSERT_OFFSET(ColumnRecord, describeMarkA, 0x07c);
VQ_ASSERT_OFFSET(ColumnRecord, describeMarkB, 0x080);
VQ_ASSERT_OFFSET(ColumnRecord, precision, 0x088);
VQ_ASSERT_OFFSET(ColumnRecord, tableName, 0x08c);
VQ_ASSERT_OFFSET(ColumnRecord, isSystemColumn, 0x290);
VQ_ASSERT_OFFSET(ColumnRecord, previousName, 0x294);
VQ_ASSERT_OFFSET(ColumnRecord, editStyle, 0x2a0);
VQ_ASSERT_OFFSET(ColumnRecord, isOutput, 0x2b4);
VQ_ASSERT_OFFSET(ColumnRecord, isAutoIncrement, 0x2b8);
VQ_ASSERT_OFFSET(ColumnRecord, defaultValue, 0x2c0);
VQ_ASSERT_OFFSET(ColumnRecord, parameterPosition, 0x2c8);
VQ_ASSERT_SIZE(ColumnRecord, 816);

VQ_ASSERT_OFFSET(IndexRecord, name, 0x000);
VQ_ASSERT_OFFSET(IndexRecord, keyCount, 0x102);
VQ_ASSERT_OFFSET(IndexRecord, columnNumbers, 0x106);
VQ_ASSERT_OFFSET(IndexRecord, columnNames, 0x186);
VQ_ASSERT_OFFSET(IndexRecord, ascending, 0x206);
VQ_ASSERT_OFFSET(IndexRecord, unique, 0x20a);
VQ_ASSERT_OFFSET(IndexRecord, clustered, 0x20e);
VQ_ASSERT_OFFSET(IndexRecord, table, 0x212);
VQ_ASSERT_OFFSET(IndexRecord, owner, 0x21a);
VQ_ASSERT_OFFSET(IndexRecord, primaryKeyMark, 0x31c);
VQ_ASSERT_OFFSET(IndexRecord, backsPrimaryKey, 0x326);
VQ_ASSERT_SIZE(IndexRecord, 919);

VQ_ASSERT_OFFSET(PrimaryKeyRecord, name, 0x000);
VQ_ASSERT_OFFSET(PrimaryKeyRecord, keyCount, 0x102);
VQ_ASSERT_OFFSET(PrimaryKeyRecord, columnNumbers, 0x106);
VQ_ASSERT_OFFSET(PrimaryKeyRecord, table, 0x186);
VQ_ASSERT_OFFSET(PrimaryKeyRecord, owner, 0x18a);
VQ_ASSERT_OFFSET(PrimaryKeyRecord, clustered, 0x28c);
VQ_ASSERT_SIZE(PrimaryKeyRecord, 715);

VQ_ASSERT_OFFSET(ForeignKeyRecord, name, 0x000);
VQ_ASSERT_OFFSET(ForeignKeyRecord, keyCount, 0x102);
VQ_ASSERT_OFFSET(ForeignKeyRecord, columnNumbers, 0x106);
VQ_ASSERT_OFFSET(ForeignKeyRecord, table, 0x186);
VQ_ASSERT_OFFSET(ForeignKeyRecord, owner, 0x18a);
VQ_ASSERT_OFFSET(ForeignKeyRecord, referencedTable, 0x28c);
VQ_ASSERT_OFFSET(ForeignKeyRecord, referencedOwner, 0x38e);
VQ_ASSERT_OFFSET(ForeignKeyRecord, deleteRule1, 0x490);
VQ_ASSERT_OFFSET(ForeignKeyRecord, deleteRule2, 0x491);
VQ_ASSERT_OFFSET(ForeignKeyRecord, deleteRule3, 0x492);
VQ_ASSERT_OFFSET(ForeignKeyRecord, changed, 0x494);
VQ_ASSERT_OFFSET(ForeignKeyRecord, partner, 0x498);
VQ_ASSERT_SIZE(ForeignKeyRecord, 1232);

VQ_ASSERT_OFFSET(ProcedureRecord, name, 0x000);
VQ_ASSERT_OFFSET(ProcedureRecord, number, 0x200);
VQ_ASSERT_OFFSET(ProcedureRecord, owner, 0x204);
VQ_ASSERT_OFFSET(ProcedureRecord, groupNumber, 0x20c);
VQ_ASSERT_OFFSET(ProcedureRecord, isSystem, 0x210);
VQ_ASSERT_OFFSET(ProcedureRecord, returnHostType, 0x214);
VQ_ASSERT_OFFSET(ProcedureRecord, isFunction, 0x218);
VQ_ASSERT_OFFSET(ProcedureRecord, returnPosition, 0x230);
VQ_ASSERT_SIZE(ProcedureRecord, 636);

VQ_ASSERT_OFFSET(GrantRecord, tableName, 0x000);
VQ_ASSERT_OFFSET(GrantRecord, tableOwner, 0x104);
VQ_ASSERT_OFFSET(GrantRecord, grantees, 0x208);
VQ_ASSERT_OFFSET(GrantRecord, privileges, 0x20c);
VQ_ASSERT_OFFSET(GrantRecord, updateColumns, 0x210);
VQ_ASSERT_OFFSET(GrantRecord, kind, 0x218);
VQ_ASSERT_SIZE(GrantRecord, 538);

VQ_ASSERT_OFFSET(DeleteRuleList, title, 0x002);
VQ_ASSERT_OFFSET(DeleteRuleList, displayTexts, 0x006);
VQ_ASSERT_SIZE(DeleteRuleList, 12);

VQ_ASSERT_OFFSET(OuterJoinRequest, outerColumn, 0x00c);
VQ_ASSERT_OFFSET(OuterJoinRequest, output, 0x010);
VQ_ASSERT_SIZE(OuterJoinRequest, 24);

VQ_ASSERT_OFFSET(DataTypeEntry, typeName, 0x000);
VQ_ASSERT_OFFSET(DataTypeEntry, typeId, 0x102);
VQ_ASSERT_OFFSET(DataTypeEntry, hostType, 0x106);
VQ_ASSERT_OFFSET(DataTypeEntry, hasParams, 0x10a);
VQ_ASSERT_OFFSET(DataTypeEntry, takesScale, 0x10e);
VQ_ASSERT_SIZE(DataTypeEntry, 286);

}  // namespace vq
