#include "adonet/syntax/servers/servers.h"
#include "adonet/syntax/servers/shared_texts.h"

namespace vq::ado {

constinit const SyntaxRecord kInformixSyntax = {
    .Flags = {.CompositeCatalogIndexes = true,
              .Capability280 = true,
              .Capability282 = true,
              .Capability212 = true,
              .OwnerQualifiedNames = true,
              .Capability136 = true,
              .Capability103 = true,
              .Capability173 = true,
              .ExplicitTransactions = true},
    .ProcedureBindMode = ProcedureBindMode::Never,
    .IdentifierCase = IdentifierCase::Unchanged,
    .MaxTableNameLength = 128,
    .MaxOwnerNameLength = 128,
    .CapabilityLimit = 18,
    .DefaultValueKeywords = u"CURRENT,DBSERVERNAME,SITENAME,TODAY,USER,NULL",
    .DefaultOwner = u"informix",
    .AlterForeignKey =
        u"ALTER TABLE &TableOwner.&TableName ADD CONSTRAINT (FOREIGN KEY (&ColumnName[,&ColumnName]...) "
        u"REFERENCES &RefTableOwner.&RefTableName CONSTRAINT &KeyName)",
    .AlterPrimaryKey =
        u"ALTER TABLE &TableOwner.&TableName ADD CONSTRAINT (PRIMARY KEY (&ColumnName[,&ColumnName]...) "
        u"CONSTRAINT &KeyName)",
    .ForeignKeyElement =
        u", FOREIGN KEY (&ColumnName[,&ColumnName]...) REFERENCES &RefTableOwner.&RefTableName "
        u"CONSTRAINT &KeyName",
    .PrimaryKeyElement = u", PRIMARY KEY (&ColumnName[,&ColumnName]...) CONSTRAINT &KeyName",
    .DeleteColElement = u"DROP &ColumnName",
    .DeleteColumn = u"ALTER TABLE &TableOwner.&TableName ::DeleteColElement[, ::DeleteColElement ]...",
    .DropForeignKey = common::kDropForeignKey,
    .DropPrimaryKey = common::kDropPrimaryKey,
    .ForeignKeyDeleteRule = common::kForeignKeyDeleteRule,
    .IdentityValueQuery = u"select dbinfo('%s') from systables where tabid = 1",
    .VQSelectProcSyntax =
        u"select data from informix.sysprocbody WHERE datakey = 'T' AND procid = (SELECT procid FROM "
        u"informix.sysprocedures WHERE informix.sysprocedures.procname = ''&ObjectName'')",
    .VQSelectViewSyntax =
        u"select viewtext from sysviews where tabid = (select tabid from systables where tabname = "
        u"''&ObjectName'')",
    .Default = u"DEFAULT &default ",
    .CurrentUserQuery = u"select user from informix.systables where tabid = 1",
    .DateLiteralFormat = u"yyyy-mm-dd",
    .TimeLiteralFormat = uR"(\'hh:mm:ss\')",
    .DateTimeLiteralFormat = uR"(\'yyyy-mm-dd hh:mm:ss.fffff\')",
    .AddColElement = u"&ColumnName &DataType ::Default &NotNull",
    .AddColumn = u"ALTER TABLE &TableOwner.&TableName ADD (::ColumnElement[, ::ColumnElement ]...)",
    .ColumnElement = u"&ColumnName &DataType ::Default &NotNull",
    .ColumnIndex = u"&ColumnName &Descending",
    .CreateIndex = common::kCreateIndex,
    .CreateTable = common::kCreateTable,
    .DropIndex = u"DROP INDEX &IndexName",
    .DropTable = common::kDropTable,
    .DropView = common::kDropView,
    .Grant = common::kGrant,
    .Revoke = common::kRevoke,
};

}  // namespace vq::ado
