#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/data_bridge.h"

namespace vq::ado {

// When a procedure call passes its arguments as bound parameters rather than inside the call text.
enum class ProcedureBindMode : std::uint16_t { Never = 0, UnlessBindDisabled = 1, Always = 2 };

// What a server does with the letters of a name that is not delimited.
enum class IdentifierCase : std::int32_t { AskServer = -1, Lower = 0, Unchanged = 1, Upper = 2 };

// A flag named CapabilityN has no effect here: it is the answer to the runtime's question N.
struct SyntaxFlags {
    bool CompositeCatalogIndexes = false;  // catalog indexes are unique and cover every key column
    bool Capability281 = false;
    bool Capability280 = false;
    bool Capability282 = false;
    bool UniqueCatalogIndexes = false;  // the table catalog's index is unique even on one column
    bool NullableCatalogNames = false;  // the catalog's key columns allow nulls
    bool UseObjectIds = false;          // the server has OBJECT_ID, and catalog rows hold its answers
    bool Capability212 = false;
    bool Capability194 = false;
    bool Capability232 = false;
    bool DelimitIdentifiersByDefault = false;  // DelimitIdentifier for a profile that leaves it out
    bool NoCatalog = false;                    // the extended-attribute catalog is never opened
    bool OwnerQualifiedNames = false;          // tables have owners; when clear, every owner is ignored
    bool Capability316 = false;
    bool Capability136 = false;
    bool PackageProcedures = false;  // "a.b" names procedure b of package a
    bool Capability103 = false;
    bool Capability173 = false;
    bool ExplicitTransactions = false;  // a transaction is opened on the bridge when the runtime asks
    bool Capability95 = false;
};

// Everything that the interface knows about the SQL of one kind of server. The records are constant
// and shared by all connections.
//
// An empty text means that the server does not support the thing. Templates and element patterns are
// written in the language that syntax_token.h describes.
struct SyntaxRecord {
    SyntaxFlags Flags{};
    ado::ProcedureBindMode ProcedureBindMode{};
    ado::IdentifierCase IdentifierCase{};
    std::uint32_t MaxTableNameLength = 0;  // also the limit for column names
    std::uint32_t MaxOwnerNameLength = 0;
    std::uint32_t CapabilityLimit = 0;

    std::u16string_view DefaultValueKeywords;  // separated by ","
    std::u16string_view DefaultOwner;          // of the catalog tables
    std::u16string_view AlterForeignKey;
    std::u16string_view AlterPrimaryKey;
    std::u16string_view ForeignKeyElement;  // appended to a CREATE TABLE statement
    std::u16string_view PrimaryKeyElement;  // likewise
    std::u16string_view DeleteColElement;
    std::u16string_view DeleteColumn;
    std::u16string_view DropForeignKey;
    std::u16string_view DropPrimaryKey;
    std::u16string_view ForeignKeyDeleteRule;  // "display text (KEYWORD)" items, separated by ","
    std::u16string_view IdentityColumnQuery;
    std::u16string_view IdentityValueQuery;  // a "%s" stands for the kind of serial value
    std::u16string_view ModifyColElement;
    std::u16string_view ModifyColumn;
    std::u16string_view OuterJoin;
    std::u16string_view OuterJoinOperator;
    std::u16string_view VQSelectProcSyntax;
    std::u16string_view VQSelectViewSyntax;
    std::u16string_view VQSelectPackageSyntax;
    std::u16string_view RenameColElement;
    std::u16string_view RenameColumn;
    std::u16string_view RenameTable;
    std::u16string_view SystemOwners;         // separated by ","
    std::u16string_view ColumnDefaultsQuery;  // two "%s": the owner, then the table
    std::u16string_view Default;
    std::u16string_view CurrentUserQuery;
    std::u16string_view AggregateFunctions;  // separated by ";"
    std::u16string_view ScalarFunctions;     // likewise; runs on into the next text
    std::u16string_view ScalarFunctionsContinued;
    std::u16string_view DateLiteralFormat;  // the three formats are the runtime's display formats
    std::u16string_view TimeLiteralFormat;
    std::u16string_view DateTimeLiteralFormat;
    std::u16string_view AddColElement;
    std::u16string_view AddColumn;
    std::u16string_view ColumnElement;
    std::u16string_view ColumnIndex;
    std::u16string_view CreateIndex;
    std::u16string_view CreateTable;
    std::u16string_view DropIndex;
    std::u16string_view DropTable;
    std::u16string_view DropView;
    std::u16string_view Grant;
    std::u16string_view Revoke;

    // The template or element pattern of that name, in any letter case. Empty for a name that cannot be
    // looked up.
    std::u16string_view FindTemplate(std::u16string_view name) const;

    // Whether SystemOwners lists the owner, in any letter case.
    bool IsSystemOwner(std::u16string_view owner) const;
};

// The record for a server. A kind that has none of its own gets the generic record.
const SyntaxRecord& SyntaxRecordFor(ServerKind server);

}  // namespace vq::ado
