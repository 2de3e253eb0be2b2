#include "adonet/syntax/servers/servers.h"
#include "adonet/syntax/servers/shared_texts.h"

namespace vq::ado {

constinit const SyntaxRecord kDb2Syntax = {
    .Flags = {.CompositeCatalogIndexes = true,
              .Capability280 = true,
              .Capability282 = true,
              .Capability212 = true,
              .DelimitIdentifiersByDefault = true,
              .OwnerQualifiedNames = true,
              .Capability136 = true,
              .Capability173 = true,
              .ExplicitTransactions = true},
    .ProcedureBindMode = ProcedureBindMode::Always,
    .IdentifierCase = IdentifierCase::Upper,
    .MaxTableNameLength = 128,
    .MaxOwnerNameLength = 128,
    .CapabilityLimit = 18,
    .DefaultValueKeywords = u"CURRENT SCHEMA,USER,NULL",
    .DefaultOwner = u"VQCATOWN",
    .AlterForeignKey =
        u"ALTER TABLE &TableOwner.&TableName ADD CONSTRAINT &KeyName FOREIGN KEY "
        u"(&ColumnName[,&ColumnName]...) REFERENCES &RefTableOwner.&RefTableName ON DELETE &DeleteRule",
    .AlterPrimaryKey =
        u"ALTER TABLE &TableOwner.&TableName ADD CONSTRAINT &KeyName PRIMARY KEY "
        u"(&ColumnName[,&ColumnName]...)",
    .ForeignKeyElement =
        u", CONSTRAINT &KeyName FOREIGN KEY (&ColumnName[,&ColumnName]...) REFERENCES "
        u"&RefTableOwner.&RefTableName ON DELETE &DeleteRule",
    .PrimaryKeyElement = common::kPrimaryKeyElement,
    .DropForeignKey = u"ALTER TABLE &TableOwner.&TableName DROP FOREIGN KEY &KeyName",
    .DropPrimaryKey = u"ALTER TABLE &TableOwner.&TableName DROP PRIMARY KEY",
    .ForeignKeyDeleteRule =
        u"Disallow if Dependent Rows Exist (RESTRICT),Delete any Dependent Rows (CASCADE),Set Dependent "
        u"Columns to NULL (SET NULL)",
    .VQSelectProcSyntax =
        u"SELECT TEXT FROM SYSCAT.PROCEDURES WHERE PROCNAME = ''&ObjectName'' and PROCSCHEMA = "
        u"''&ObjectOwner''",
    .VQSelectViewSyntax =
        u"SELECT TEXT from SYSIBM.SYSVIEWS WHERE NAME = ''&ObjectName'' AND CREATOR = ''&ObjectOwner''",
    .SystemOwners = u"SYSIBM,SYSSTAT,SYSCAT",
    .ColumnDefaultsQuery =
        u"SELECT NAME, DEFAULT FROM SYSIBM.SYSCOLUMNS WHERE TBCREATOR = '%s' AND TBNAME = '%s'",
    .Default = u"DEFAULT &default",
    .CurrentUserQuery = u"SELECT  SCHEMANAME FROM SYSCAT.SCHEMATA WHERE SCHEMANAME = CURRENT SCHEMA",
    .AggregateFunctions =
        u"AVG(X);AVG(DISTINCT X);COUNT(X);COUNT(DISTINCT X);COUNT(*);SUM(X);SUM(DISTINCT X);MAX(X);"
        u"MAX(DISTINCT X);MIN(X);MIN(DISTINCT X);STDDEV(X);STDDEV(DISTINCT X);VARIANCE(X);"
        u"VARIANCE(DISTINCT X)",
    .ScalarFunctions =
        u"ABS(X);ACOS(X);ASCII(X);ASIN(X);ATAN(X);ATAN2(X,Y);ATANH(X);BIGINT(X);BLOB(X);CEILING(X);"
        u"CHAR(X);CHR(X);CLOB(X);COALESCE(X);CONCAT(X);COS(X);COSH(X);COT(X);DATE(X);DAY(X);DAYNAME(X);"
        u"DAYOFWEEK(X);DAYOFWEEK_ISO(X);DAYOFYEAR(X);DAYS(X);DBCLOB(X);DBPARTITIONNUM(X);DECIMAL(X);"
        u"DEGREES(X);DIFFERENCE(X);DIGITS(X);DLCOMMENT(X);",
    .ScalarFunctionsContinued =
        u"DLLINKTYPE(X);DLNEWCOPY(X);DLPREVIOUSCOPY(X);DLURLCOMPLETE(X);DLVALUE(X);DOUBLE(X)",
    .DateLiteralFormat = uR"(\'yyyy-mm-dd\')",
    .TimeLiteralFormat = uR"(\'hh:mm:ss\')",
    .DateTimeLiteralFormat = uR"(\'yyyy-mm-dd hh:mm:ss.ffffff\')",
    .AddColElement = u"ADD COLUMN &ColumnName &DataType &NotNull ::Default",
    .AddColumn = u"ALTER TABLE &TableOwner.&TableName ::AddColElement [ ::AddColElement ]...",
    .ColumnElement = u"&ColumnName &DataType &NotNull ::Default",
    .ColumnIndex = u"&ColumnName &Descending",
    .CreateIndex =
        u"CREATE &UNIQUE INDEX &TableOwner.&IndexName ON &TableOwner.&TableName (::ColumnIndex[, "
        u"::ColumnIndex]...)",
    .CreateTable = common::kCreateTable,
    .DropIndex = u"DROP INDEX &IndexOwner.&IndexName",
    .DropTable = common::kDropTable,
    .DropView = common::kDropView,
    .Grant = common::kGrant,
    .Revoke = common::kRevoke,
};

}  // namespace vq::ado
