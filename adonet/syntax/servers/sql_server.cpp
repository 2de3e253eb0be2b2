#include "adonet/syntax/servers/servers.h"
#include "adonet/syntax/servers/shared_texts.h"

namespace vq::ado {

constinit const SyntaxRecord kSqlServerSyntax = {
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
    .DefaultValueKeywords =
        u"USER,SYSTEM_USER,USER_ID(),HOST_ID(),HOST_NAME(),DB_ID(),DB_NAME(),CURRENT_TIMESTAMP,NULL",
    .DefaultOwner = u"dbo",
    .AlterForeignKey =
        u"ALTER TABLE &TableOwner.&TableName ADD CONSTRAINT &KeyName FOREIGN KEY "
        u"(&ColumnName[,&ColumnName]...) REFERENCES &RefTableOwner.&RefTableName",
    .AlterPrimaryKey = transact::kAlterPrimaryKey,
    .ForeignKeyElement = common::kForeignKeyElement,
    .PrimaryKeyElement = transact::kPrimaryKeyElement,
    .DropForeignKey = common::kDropForeignKey,
    .DropPrimaryKey = common::kDropPrimaryKey,
    .ForeignKeyDeleteRule = common::kForeignKeyDeleteRule,
    .IdentityColumnQuery =
        u"Select c.name from syscolumns c, sysobjects o, master.dbo.spt_datatype_info d, systypes t "
        u"where o.id = OBJECT_ID(''&TableOwner.&TableName'') and c.id = o.id and o.type != 'P' and "
        u"d.auto_increment = (c.status &128 )/128 and c.usertype = t.usertype and (c.status &128) = 128",
    .IdentityValueQuery = u"Select @@identity",
    .OuterJoin = transact::kOuterJoin,
    .OuterJoinOperator = u"*",
    .VQSelectProcSyntax = transact::kVQSelectProcSyntax,
    .VQSelectViewSyntax = transact::kVQSelectViewSyntax,
    .RenameColElement = transact::kRenameColElement,
    .RenameColumn = transact::kRenameColumn,
    .RenameTable = transact::kRenameTable,
    .SystemOwners = u"sys",
    .ColumnDefaultsQuery =
        u"select y.name, x.text from syscomments x, syscolumns y where x.id = y.cdefault and y.id = "
        u"OBJECT_ID('%s.%s')",
    .Default = u"DEFAULT &default",
    .CurrentUserQuery = u"select USER_NAME()",
    .AggregateFunctions = transact::kAggregateFunctions,
    .ScalarFunctions =
        u"abs(x);acos(x);asin(x);atan(x);atan2(x,y);ceiling(x);cos(x);cot(x);degrees(x);exp(x);floor(x);"
        u"log(x);log10(x);pi();power(x,y);radians(x);rand();rand(x);round(x,y);sign(x);sin(x);sqrt(x);"
        u"tan(x);ascii(x);char(x);charindex(x,y);difference(x,y);insertstr(x,y,z);lcase(x);left(x,y);"
        u"length(x);locate(x,y,z);lower(x);ltrim(x);patindex('x',y);replicate(x,y);right(x,y);rtrim(x);"
        u"similar(x,y);soundex(x);space(x);str(x,y,z);stuff(w,x,y,z);substr(x,y,z);trim(x);ucase(x);"
        u"upper(x);",
    .ScalarFunctionsContinued =
        u"datename(x,y);day(x);month(x);year(x);dateadd(x,y,z);datediff(x,y,z);datename(x,y);"
        u"datepart(x,y);getdate();getutcdate();cast(x as y);convert(x,y,z);datalength(x);db_id(x);"
        u"db_name(x);host_id();host_name();coalesce(x,...);isnull(x,y);isnumeric(x);isdate(x);"
        u"nullif(x,y);user_name(x);user;user_id(x);current_user",
    .DateLiteralFormat = uR"(\'yyyy-mm-dd\')",
    .TimeLiteralFormat = uR"(\'hh:mm:ss.ffffff\')",
    .DateTimeLiteralFormat = common::kDateTimeLiteralFormat,
    .AddColElement = u"&ColumnName &DataType &Null &NotNull ::Default",
    .AddColumn = common::kAddColumn,
    .ColumnElement = u"&ColumnName &DataType &Null &NotNull ::Default",
    .ColumnIndex = u"&ColumnName &Descending",
    .CreateIndex =
        u"CREATE &UNIQUE &Clustered INDEX &IndexName ON &TableOwner.&TableName (::ColumnIndex[, "
        u"::ColumnIndex]...)",
    .CreateTable = common::kCreateTable,
    .DropIndex = common::kDropIndex,
    .DropTable = common::kDropTable,
    .DropView = common::kDropView,
    .Grant = common::kGrant,
    .Revoke = common::kRevoke,
};

}  // namespace vq::ado
