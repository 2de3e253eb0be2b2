#include "adonet/syntax/servers/servers.h"
#include "adonet/syntax/servers/shared_texts.h"

namespace vq::ado {

constinit const SyntaxRecord kSqlPelloraSyntax = {
    .Flags = {.CompositeCatalogIndexes = true,
              .Capability281 = true,
              .Capability280 = true,
              .Capability282 = true,
              .Capability232 = true,
              .DelimitIdentifiersByDefault = true,
              .OwnerQualifiedNames = true,
              .Capability136 = true,
              .Capability173 = true,
              .ExplicitTransactions = true},
    .ProcedureBindMode = ProcedureBindMode::UnlessBindDisabled,
    .IdentifierCase = IdentifierCase::AskServer,
    .MaxTableNameLength = 128,
    .MaxOwnerNameLength = 128,
    .CapabilityLimit = 18,
    .DefaultValueKeywords =
        u"autoincrement,current date,current publisher,current time,current timestamp,current user,last "
        u"user,sqlcode,sqlstate,timestamp,null,user",
    .DefaultOwner = u"DBA",
    .AlterForeignKey =
        u"ALTER TABLE &TableOwner.&TableName ADD FOREIGN KEY &KeyName (&ColumnName[,&ColumnName]...) "
        u"REFERENCES &RefTableOwner.&RefTableName ON DELETE &DeleteRule",
    .AlterPrimaryKey =
        u"ALTER TABLE &TableOwner.&TableName ADD PRIMARY KEY &Clustered (&ColumnName[,&ColumnName]...)",
    .ForeignKeyElement =
        u", FOREIGN KEY &KeyName (&ColumnName[,&ColumnName]...) REFERENCES &RefTableOwner.&RefTableName "
        u"ON DELETE &DeleteRule",
    .PrimaryKeyElement = u", PRIMARY KEY &Clustered (&ColumnName[,&ColumnName]...)",
    .DeleteColElement = u"DELETE &ColumnName",
    .DeleteColumn = u"ALTER TABLE &TableOwner.&TableName ::DeleteColElement[, ::DeleteColElement ]...",
    .DropForeignKey = u"ALTER TABLE &TableOwner.&TableName DELETE FOREIGN KEY &KeyName",
    .DropPrimaryKey = u"ALTER TABLE &TableOwner.&TableName DELETE PRIMARY KEY",
    .ForeignKeyDeleteRule =
        u"Disallow if Dependent Rows Exist (RESTRICT),Delete any Dependent Rows (CASCADE),Set Dependent "
        u"Columns to NULL (SET NULL)",
    .IdentityColumnQuery =
        u"Select cname from SYS.SYSCOLUMNS where tname = ''&TableName'' and creator = ''&TableOwner'' "
        u"and default_value = 'autoincrement' and in_primary_key = 'Y' ",
    .IdentityValueQuery = u"Select @@identity",
    .ModifyColElement = u"MODIFY &ColumnName &DataType ::Default",
    .ModifyColumn = u"ALTER TABLE &TableOwner.&TableName ::ModifyColElement[, ::ModifyColElement ]...",
    .VQSelectProcSyntax =
        u"select proc_defn from SYS.SYSPROCEDURE JOIN SYS.SYSUSERPERMS where proc_name = ''&ObjectName'' "
        u"and user_name = ''&ObjectOwner''",
    .VQSelectViewSyntax =
        u"select view_def from SYS.SYSTABLE where table_name = ''&ObjectName'' and table_type = 'VIEW' ",
    .RenameColElement = u"RENAME &OldColumnName TO &NewColumnName",
    .RenameColumn = u"ALTER TABLE &TableName  ::RenameColElement",
    .RenameTable = u"ALTER TABLE &OldTableName RENAME &NewTableName",
    .SystemOwners = u"sys,dbo,rs_systabgroup",
    .ColumnDefaultsQuery =
        u"Select cname, default_value from SYS.SYSCOLUMNS where creator = '%s' and tname = '%s' and "
        u"default_value IS NOT NULL",
    .Default = u"DEFAULT &default",
    .CurrentUserQuery = u"select USER",
    .AggregateFunctions =
        u"avg(x);avg(distinct x);count(x);count(distinct x);count(*);list(x);list(distinct x);max(x);"
        u"max(distinct x);min(x);min(distinct x);sum(x);sum(distinct x)",
    .ScalarFunctions =
        u"abs(x);acos(x);asin(x);atan(x);atan2(x,y);ceiling(x);cos(x);cot(x);degrees(x);exp(x);floor(x);"
        u"log(x);log10(x);mod(dividend,divisor);pi(*);power(x,y);radians(x);rand();rand(x);"
        u"remainder(dividend,divisor);round(x,y);sign(x);sin(x);sqrt(x);tan(x);\"truncate\"(x,y);ascii(x);"
        u"byte_length(x);byte_substr(x,y,z);char(x);char_length(x);charindex(x,y);difference(x,y);"
        u"insertstr(x,y,z);lcase(x);left(x,y);length(x);locate(x,y,z);lower(x);ltrim(x);patindex('x',y);"
        u"repeat(x,y);replicate(x,y);right(x,y);rtrim(x);similar(x,y);soundex(x);space(x);str(x,y,z);"
        u"string(x,...);stuff(w,x,y,z);substr(x,y,z);trim(x);ucase(x);upper(x);date(x);dateformat(x,y);"
        u"datename(x,y);day(x);dayname(x);days(x);dow(x);hour(x);hours(x);",
    .ScalarFunctionsContinued =
        u"minute(x);minutes(x);minutes(x,y);month(x);monthname(x);months(x);months(x,y);now(*);"
        u"quarter(x);second(x);seconds(x);seconds(x,y);today(*);weeks(x);weeks(x,y);year(x);years(x);"
        u"years(x,y);ymd(x,y,z);dateadd(x,y,z);datediff(x,y,z);datename(x,y);datepart(x,y);getdate();"
        u"cast(x as y);convert(x,y,z);hextoint(x);inttohex(x);connection_property(x,...);datalength(x);"
        u"db_id(x);db_name(x);db_property(x);next_conection(x);next_database(x);property(x);"
        u"property_name(x);property_number(x);property_description(x);argn(x,y,...);coalesce(x,...);"
        u"estimate(x,y,z);estimate_source(x,y,z);experience_estimate(x,y,z);ifnull(x,y,z);"
        u"index_estimate(x,y,z);isnull(x,...);number(*);plan(x);traceback(*)",
    .DateLiteralFormat = uR"(\'yyyy-mm-dd\')",
    .TimeLiteralFormat = uR"(\'hh:mm:ss\')",
    .DateTimeLiteralFormat = uR"(\'yyyy-mm-dd hh:mm:ss.ffffff\')",
    .AddColElement = u" ADD &ColumnName &DataType &Null &NotNull ::Default",
    .AddColumn = u"ALTER TABLE &TableOwner.&TableName ::AddColElement[, ::AddColElement ]...",
    .ColumnElement = u"&ColumnName &DataType &Null &NotNull ::Default",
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
