#include "adonet/syntax/servers/servers.h"
#include "adonet/syntax/servers/shared_texts.h"

namespace vq::ado {

constinit const SyntaxRecord kGenericSyntax = {
    .Flags = {.CompositeCatalogIndexes = true,
              .Capability212 = true,
              .OwnerQualifiedNames = true,
              .Capability136 = true,
              .ExplicitTransactions = true},
    .ProcedureBindMode = ProcedureBindMode::Always,
    .IdentifierCase = IdentifierCase::Unchanged,
    .MaxTableNameLength = 128,
    .MaxOwnerNameLength = 128,
    .CapabilityLimit = 18,
    .AlterForeignKey =
        u"ALTER TABLE &TableOwner.&TableName ADD CONSTRAINT &KeyName FOREIGN KEY "
        u"(&ColumnName[,&ColumnName]...) REFERENCES &RefTableOwner.&RefTableName",
    .AlterPrimaryKey =
        u"ALTER TABLE &TableOwner.&TableName ADD CONSTRAINT &KeyName PRIMARY KEY "
        u"(&ColumnName[,&ColumnName]...)",
    .ForeignKeyElement = common::kForeignKeyElement,
    .PrimaryKeyElement = common::kPrimaryKeyElement,
    .DropForeignKey = common::kDropForeignKey,
    .DropPrimaryKey = common::kDropPrimaryKey,
    .ForeignKeyDeleteRule = common::kForeignKeyDeleteRule,
    .DateLiteralFormat = uR"(\'yyyy-mm-dd\')",
    .TimeLiteralFormat = uR"(\'hh:mm:ss\')",
    .DateTimeLiteralFormat = common::kDateTimeLiteralFormat,
    .AddColElement = u"&ColumnName &DataType &Null &NotNull",
    .AddColumn = common::kAddColumn,
    .ColumnElement = u"&ColumnName &DataType &Null &NotNull",
    .ColumnIndex = u"&ColumnName &Descending",
    .CreateIndex = common::kCreateIndex,
    .CreateTable = common::kCreateTable,
    .DropIndex = common::kDropIndex,
    .DropTable = common::kDropTable,
    .DropView = common::kDropView,
};

}  // namespace vq::ado
