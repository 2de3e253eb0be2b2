#include "adonet/syntax/servers/servers.h"
#include "adonet/syntax/servers/shared_texts.h"

namespace vq::ado {

constinit const SyntaxRecord kOracleSyntax = {
    .Flags = {.CompositeCatalogIndexes = true,
              .Capability280 = true,
              .Capability282 = true,
              .Capability212 = true,
              .DelimitIdentifiersByDefault = true,
              .OwnerQualifiedNames = true,
              .Capability316 = true,
              .Capability136 = true,
              .PackageProcedures = true,
              .Capability173 = true,
              .ExplicitTransactions = true},
    .ProcedureBindMode = ProcedureBindMode::Always,
    .IdentifierCase = IdentifierCase::Upper,
    .MaxTableNameLength = 30,
    .MaxOwnerNameLength = 30,
    .CapabilityLimit = 18,
    .DefaultValueKeywords = u"SYSDATE,USER",
    .DefaultOwner = u"SYSTEM",
    .AlterForeignKey =
        u"ALTER TABLE &TableOwner.&TableName ADD (CONSTRAINT &KeyName FOREIGN KEY "
        u"(&ColumnName[,&ColumnName]...) REFERENCES &RefTableOwner.&RefTableName)",
    .AlterPrimaryKey =
        u"ALTER TABLE &TableOwner.&TableName ADD (CONSTRAINT &KeyName PRIMARY KEY "
        u"(&ColumnName[,&ColumnName]...))",
    .ForeignKeyElement = common::kForeignKeyElement,
    .PrimaryKeyElement = common::kPrimaryKeyElement,
    .DropForeignKey = common::kDropForeignKey,
    .DropPrimaryKey = u"ALTER TABLE &TableOwner.&TableName DROP PRIMARY KEY",
    .ForeignKeyDeleteRule = common::kForeignKeyDeleteRule,
    .ModifyColElement = u" &ColumnName &DataType",
    .ModifyColumn =
        u"ALTER TABLE &TableOwner.&TableName MODIFY (::ModifyColElement[, ::ModifyColElement ]...)",
    // Oracle marks the column opposite the one whose table keeps all its rows.
    .OuterJoin = u"&FirstJoin &OuterJoin2 &Operator &SecondJoin &OuterJoin1",
    .OuterJoinOperator = u"(+)",
    .VQSelectProcSyntax =
        u"SELECT TEXT FROM SYS.ALL_SOURCE WHERE NAME = ''&ObjectName'' and OWNER = ''&ObjectOwner'' "
        u"ORDER BY SYS.ALL_SOURCE.LINE",
    .VQSelectViewSyntax = u"SELECT TEXT FROM SYS.ALL_VIEWS WHERE  VIEW_NAME = ''&ObjectName''",
    .VQSelectPackageSyntax =
        u"SELECT TEXT FROM SYS.ALL_SOURCE WHERE NAME = ''&ObjectName'' and OWNER = ''&ObjectOwner'' and "
        u"TYPE = 'PACKAGE BODY' ORDER BY SYS.ALL_SOURCE.LINE",
    .RenameTable = u"RENAME &OldTableName TO &NewTableName",
    .SystemOwners = u"SYS,CTXSYS,DMSYS,EXFSYS,MDSYS,OLAPSYS,ORDPLUGINS,ORDSYS,WKSYS,WMSYS,XDB",
    .ColumnDefaultsQuery =
        u"SELECT COLUMN_NAME, DATA_DEFAULT FROM SYS.ALL_TAB_COLUMNS WHERE OWNER = '%s' AND TABLE_NAME = "
        u"'%s' ORDER BY COLUMN_ID",
    .Default = u"DEFAULT &default ",
    .CurrentUserQuery = u"select USERNAME from USER_USERS",
    .AggregateFunctions =
        u"AVG(X);AVG(DISTINCT X);COUNT(X);COUNT(DISTINCT X);COUNT(*);SUM(X);SUM(DISTINCT X);MAX(X);"
        u"MAX(DISTINCT X);MIN(X);MIN(DISTINCT X);STDDEV(X);STDDEV(DISTINCT X);VARIANCE(X);"
        u"VARIANCE(DISTINCT X)",
    .ScalarFunctions =
        u"CHR(X);INITCAP(X);LOWER(X);LPAD(X);LTRIM(X);REPLACE(X);RPAD(X);RTRIM(X);SOUNDEX(X);SUBSTR(X);"
        u"TRANSLATE(X);UPPER(X);ASCII(X);INSTR(X);LENGTH(X);NLSSORT(X);INSTRB(X);LENGTHB(X);NLS_LOWER(X);"
        u"NSL_UPPER(X);SUBSTRB(X);ABS(X);CEIL(X);FLOOR(X);MOD(X);POWER(X);ROUND(X);SIGN(X);SQRT(X);"
        u"TRUNC(X);COS(X);COSH(X);EXP(X);LN(X);LOG(X);SIN(X);SINH(X);TAN(X);TANH(X);",
    .ScalarFunctionsContinued =
        u"CHARTOROWID(X);CONVERT(X);HEXTORAW(X);RAWTOHEX(X);ROWIDTOCHAR(X);TO_CHAR(X);TO_NCHAR(X);"
        u"TO_LOB(X);TO_CLOB(X);TO_NCLOB(X);TO_DATE(X);TO_NUMBER(X);TO_BINARY_INTEGER(X);TO_LABEL(X);"
        u"TO_MULTI_BYTE(X);TO_SINGLE_BYTE(X);TO_VARCHAR2(X);ADD_MONTHS(X);LAST_DAY(X);MONTHS_BETWEEN(X);"
        u"NEW_TIME(X);NEXT_DAY(X);SYSDATE;DECODE(X);DUMP(X);GREATEST(X);LEAST(X);NVL(X);USERENV(X);"
        u"VSIZE(X);GREATEST_LB(X);LEAST_LB(X)",
    .DateLiteralFormat = uR"('{d '\'yyyy-mm-dd\'' }')",
    .TimeLiteralFormat = uR"('{t '\'hh:mm:ss\''}')",
    .DateTimeLiteralFormat = uR"('{ts '\'yyyy-mm-dd hh:mm:ss\''}')",
    .AddColElement = u" &ColumnName &DataType ::Default &Null &NotNull",
    .AddColumn = u"ALTER TABLE &TableOwner.&TableName ADD (::AddColElement[, ::AddColElement ]...)",
    .ColumnElement = u"&ColumnName &DataType ::Default &Null &NotNull",
    .ColumnIndex = u"&ColumnName &Descending &Ascending",
    .CreateIndex = common::kCreateIndex,
    .CreateTable = common::kCreateTable,
    .DropIndex = u"DROP INDEX &IndexName",
    .DropTable = common::kDropTable,
    .DropView = common::kDropView,
    .Grant = common::kGrant,
    .Revoke = common::kRevoke,
};

}  // namespace vq::ado
