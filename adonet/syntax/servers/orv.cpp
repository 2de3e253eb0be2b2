#include "adonet/syntax/servers/servers.h"
#include "adonet/syntax/servers/shared_texts.h"

namespace vq::ado {

constinit const SyntaxRecord kOrvSyntax = {
    .Flags = {.CompositeCatalogIndexes = true,
              .Capability280 = true,
              .Capability282 = true,
              .UseObjectIds = true,
              .Capability212 = true,
              .OwnerQualifiedNames = true,
              .Capability136 = true,
              .Capability103 = true,
              .Capability173 = true,
              .ExplicitTransactions = true},
    .ProcedureBindMode = ProcedureBindMode::UnlessBindDisabled,
    .IdentifierCase = IdentifierCase::Unchanged,
    .MaxTableNameLength = 128,
    .MaxOwnerNameLength = 128,
    .CapabilityLimit = 18,
    .DefaultValueKeywords = u"user,null",
    .DefaultOwner = u"dbo",
    .AlterForeignKey =
        u"ALTER TABLE &TableOwner.&TableName ADD CONSTRAINT &KeyName  FOREIGN KEY "
        u"(&ColumnName[,&ColumnName]...) REFERENCES &RefTableOwner.&RefTableName",
    .AlterPrimaryKey = transact::kAlterPrimaryKey,
    .ForeignKeyElement =
        u", CONSTRAINT &KeyName FOREIGN KEY (&ColumnName[,&ColumnName]...) REFERENCES "
        u"&RefTableOwner.&RefTableName",
    .PrimaryKeyElement = transact::kPrimaryKeyElement,
    .DropForeignKey = common::kDropForeignKey,
    .DropPrimaryKey = common::kDropPrimaryKey,
    .ForeignKeyDeleteRule = common::kForeignKeyDeleteRule,
    .IdentityValueQuery = u"Select @@identity",
    .OuterJoin = transact::kOuterJoin,
    .OuterJoinOperator = u"*",
    .VQSelectProcSyntax = transact::kVQSelectProcSyntax,
    .VQSelectViewSyntax = transact::kVQSelectViewSyntax,
    .RenameColElement = transact::kRenameColElement,
    .RenameColumn = transact::kRenameColumn,
    .RenameTable = transact::kRenameTable,
    .Default = u"DEFAULT &default ",
    .CurrentUserQuery = u"select USER_NAME()",
    .AggregateFunctions = transact::kAggregateFunctions,
    .ScalarFunctions =
        u"abs(x);acos(x);asin(x);atan(x);atan2(x,y);ceiling(x);cos(x);cot(x);degrees(x);exp(x);floor(x);"
        u"log(x);log10(x);pi();power(x,y);radians(x);rand();rand(x);round(x,y);sign(x);sin(x);sqrt(x);"
        u"tan(x);ascii(x);char(x);char_length(x);charindex(x,y);difference(x,y);insertstr(x,y,z);"
        u"lcase(x);left(x,y);length(x);locate(x,y,z);lower(x);ltrim(x);patindex('x',y);replicate(x,y);"
        u"right(x,y);rtrim(x);soundex(x);space(x);str(x,y,z);",
    .ScalarFunctionsContinued =
        u"stuff(w,x,y,z);substr(x,y,z);trim(x);to_unichar(x);ucase(x);upper(x);date(x);dateformat(x,y);"
        u"datename(x,y);day(x);month(x);year(x);dateadd(x,y,z);datediff(x,y,z);datename(x,y);"
        u"datepart(x,y);getdate();current_date();current_time();cast(x as y);convert(x,y,z);"
        u"datalength(x);db_id(x);db_name(x);host_name();host_id();user;user_id(x);user_name(x);"
        u"isnull(x,...)",
    .DateLiteralFormat = uR"(\'yyyy-mm-dd\')",
    .TimeLiteralFormat = uR"(\'hh:mm:ss\')",
    .DateTimeLiteralFormat = common::kDateTimeLiteralFormat,
    .AddColElement = u"&ColumnName &DataType ::Default &Null &NotNull",
    .AddColumn = common::kAddColumn,
    .ColumnElement = u"&ColumnName &DataType ::Default &Null &NotNull",
    .ColumnIndex = u"&ColumnName &Descending",
    .CreateIndex = common::kCreateIndex,
    .CreateTable = common::kCreateTable,
    .DropIndex = common::kDropIndex,
    .DropTable = common::kDropTable,
    .DropView = common::kDropView,
    .Grant = common::kGrant,
    .Revoke = common::kRevoke,
};

}  // namespace vq::ado
