#pragma once

#include <string_view>

// The most usual form of each text that several servers agree on.
namespace vq::ado::common {

inline constexpr std::u16string_view kForeignKeyElement =
    u", CONSTRAINT &KeyName FOREIGN KEY  (&ColumnName[,&ColumnName]...) REFERENCES "
    u"&RefTableOwner.&RefTableName";
inline constexpr std::u16string_view kPrimaryKeyElement =
    u", CONSTRAINT &KeyName PRIMARY KEY (&ColumnName[,&ColumnName]...)";
inline constexpr std::u16string_view kDropForeignKey =
    u"ALTER TABLE &TableOwner.&TableName DROP CONSTRAINT &KeyName";
inline constexpr std::u16string_view kDropPrimaryKey =
    u"ALTER TABLE &TableOwner.&TableName DROP CONSTRAINT &KeyName";
inline constexpr std::u16string_view kForeignKeyDeleteRule =
    u"Disallow if Dependent Rows Exist (NO ACTION),Delete any Dependent Rows (CASCADE)";
inline constexpr std::u16string_view kDateTimeLiteralFormat = uR"(\'yyyy-mm-dd hh:mm:ss.fff\')";
inline constexpr std::u16string_view kAddColumn =
    u"ALTER TABLE &TableOwner.&TableName ADD ::AddColElement[, ::AddColElement ]...";
inline constexpr std::u16string_view kCreateIndex =
    u"CREATE &UNIQUE INDEX &IndexName ON &TableOwner.&TableName (::ColumnIndex[, ::ColumnIndex]...)";
inline constexpr std::u16string_view kCreateTable =
    u"CREATE TABLE &TableOwner.&TableName (::ColumnElement[, ::ColumnElement]...)";
inline constexpr std::u16string_view kDropIndex = u"DROP INDEX &TableName.&IndexName";
inline constexpr std::u16string_view kDropTable = u"DROP TABLE &TableOwner.&TableName";
inline constexpr std::u16string_view kDropView = u"DROP VIEW &TableOwner.&TableName";
inline constexpr std::u16string_view kGrant =
    u"GRANT &Privilege[,&Privilege]... ON &TableOwner.&TableName TO &UserName[,&UserName]...";
inline constexpr std::u16string_view kRevoke =
    u"REVOKE &Privilege[,&Privilege]... ON &TableOwner.&TableName FROM &UserName[,&UserName]...";

}  // namespace vq::ado::common

// Transact-SQL, as both SQL Server and the Orv enterprise server speak it.
namespace vq::ado::transact {

inline constexpr std::u16string_view kAlterPrimaryKey =
    u"ALTER TABLE &TableOwner.&TableName ADD CONSTRAINT &KeyName PRIMARY KEY &Clustered &NonClustered "
    u"(&ColumnName[,&ColumnName]...)";
inline constexpr std::u16string_view kPrimaryKeyElement =
    u", CONSTRAINT &KeyName PRIMARY KEY &Clustered &NonClustered (&ColumnName[,&ColumnName]...)";
inline constexpr std::u16string_view kOuterJoin = u"&FirstJoin &OuterJoin1&Operator&OuterJoin2 &SecondJoin";
inline constexpr std::u16string_view kVQSelectProcSyntax =
    u"select text from dbo.syscomments where id = object_id(''&ObjectOwner.&ObjectName'') and "
    u"number=&ObjectNumber";
inline constexpr std::u16string_view kVQSelectViewSyntax =
    u"select text from dbo.syscomments where id = object_id(''&ObjectOwner.&ObjectName'')";
inline constexpr std::u16string_view kRenameColElement = u"''&TableName.&OldColumnName'', ''&NewColumnName''";
inline constexpr std::u16string_view kRenameColumn = u"EXECUTE sp_rename ::RenameColElement";
inline constexpr std::u16string_view kRenameTable = u"EXECUTE sp_rename &OldTableName, &NewTableName";
inline constexpr std::u16string_view kAggregateFunctions =
    u"avg(x);avg(distinct x);count(x);count(distinct x);count(*);sum(x);sum(distinct x);max(x);min(x)";

}  // namespace vq::ado::transact
