// The data types of each provider.

#include "tests/adonet/dialect/scripted_rows.h"

namespace vq::test {
namespace {

using Code = ProviderCode;

// Name, type id and host type of each, and P or S for one that takes a length or also a scale.
Rows TypesOf(DbTransaction& db) {
    db.Send(FunctionCode::GetTypeList);
    auto* const list = db.Request().ResultAs<HostList>();
    Rows rows;
    for (const DataTypeEntry& type : ListRange<DataTypeEntry>(list)) {
        rows.push_back(Narrow(type.typeName) + " " + std::to_string(type.typeId) + " " +
                       std::to_string(type.hostType) + (type.hasParams ? " P" : "") +
                       (type.takesScale ? "S" : ""));
    }
    HostListDestroyAll(list);
    return rows;
}

Variant GenericType(const char16_t* name, Code code, const char16_t* createParams = u"") {
    return SparseRow(17, {{0, name}, {1, code}, {2, 10}, {4, createParams}});
}

TEST(TypeLists, BuiltInOnesGrowWithTheVersionLevel) {
    const std::tuple<ScriptedServer, std::int32_t, std::size_t, std::string> kCases[] = {
        {kSqlServer, 0, 32, "varchar 1 2 P"},
        {kSqlServer, 1, 36, "xml 31 14"},
        {kSqlServer, 2, 39, "datetime2 35 9 P"},
        {kOrv, 0, 23, "varchar 1 2 P"},
        {kOrv, 1, 25, "univarchar 206 2 P"},
        {kOrv, 2, 27, "time 24 8"},
        {kOrv, 7, 39, "unsigned bigint identity 121 25"},
        {kOracle, 0, 18, "FLOAT 207 3"},
        {kOracle, 1, 21, "XMLType 31 14"},
    };
    for (const auto& [server, level, count, last] : kCases) {
        ScriptedDb db({server.providerNamespace, server.server, level});
        const Rows types = TypesOf(db);
        EXPECT_EQ(std::pair(types.size(), types.back()), std::pair(count, last));
    }
}

TEST(TypeLists, AGenericProviderIsAskedForItsOwn) {
    ScriptedDb db;
    AnswerSchema(db,
                 {GenericType(u"text", Code::VarChar, u"length"), GenericType(u"TEXT", Code::Text),
                  GenericType(u"dec", Code::Decimal, u"precision,scale"), GenericType(u"point", Code{999})});
    db.ConnectTo(kDb2);
    EXPECT_EQ(TypesOf(db), (Rows{"text 1 2 P", "dec 8 4 PS", "point 0 0"}));
}

TEST(TypeLists, ABadRowFailsTheConnect) {
    for (const auto& [row, expected] :
         {std::pair(Variant(5), "999 Failed to retrieve schema data."),
          std::pair(Row({u"int", Code::Int32}), "999 Failed to get safearray element.")}) {
        ScriptedDb db;
        AnswerSchema(db, {GenericType(u"text", Code::VarChar), row});
        db.Connect("Namespace='IBM.Data.Db2',DataSource='srv'");
        EXPECT_EQ(Outcome(db), expected);
        EXPECT_FALSE(db.Request().connection);
    }
}

std::int32_t TypeTableValueOfMoney(ServerKind server, FunctionCode connect) {
    ScriptedDb db;
    db.bridge.Answer(Slot::Connect, {server});
    AnswerSchema(db, {GenericType(u"money", Code::Money)});
    db.Request().catalogUnavailable = 1;
    EXPECT_EQ(db.Connect("Namespace='System.Data.Odbc',DataSource='srv'", {}, connect), ReturnCode::Success)
        << db.Message();
    db.Request().argumentA = 9;
    return db.Ask(FunctionCode::GetTypeTableValue);
}

TEST(TypeLists, ACheckedConnectToInformixAdjustsMoneyForEveryLaterConnection) {
    const DbTransaction keepsTheModuleLoaded;
    EXPECT_EQ(TypeTableValueOfMoney(ServerKind::Informix, FunctionCode::Connect), 0);
    EXPECT_EQ(TypeTableValueOfMoney(ServerKind::Informix, FunctionCode::ConnectChecked), 16);
    EXPECT_EQ(TypeTableValueOfMoney(ServerKind::Db2, FunctionCode::Connect), 16);
}

Rows OleDbTypes(ServerKind server, std::initializer_list<OleDbType> types) {
    ScriptedDb db;
    ConnectOleDb(db, server, types);
    return TypesOf(db);
}

TEST(TypeLists, OleDbTypesAreToldApartByNameAndSize) {
    EXPECT_EQ(
        OleDbTypes(ServerKind::SqlServer, {{u"char", Code::Char},
                                           {u"varchar", Code::Char},
                                           {u"text", Code::Char, 100000},
                                           {u"nvarchar", Code::NChar},
                                           {.name = u"ntext", .code = Code::NChar, .isLong = true},
                                           {u"timestamp", Code::Binary},
                                           {u"varbinary", Code::Binary},
                                           {u"image", Code::Binary, 100000},
                                           {u"smallmoney", Code::Money},
                                           {u"smalldatetime", Code::DateTime},
                                           {.name = u"int", .code = Code::Int32, .autoIncrement = true}}),
        (Rows{"char 2 1", "varchar 1 2", "text 6 14", "nvarchar 4 2", "ntext 7 14", "timestamp 202 18",
              "varbinary 27 15", "image 28 15", "smallmoney 200 17", "smalldatetime 201 9",
              "int identity 114 5", "int 14 5"}));
    EXPECT_EQ(OleDbTypes(ServerKind::Oracle, {{u"NVARCHAR2", Code::Char},
                                              {u"VARCHAR2", Code::NChar},
                                              {u"CHAR", Code::NChar},
                                              {u"NCLOB", Code::Char, 100000},
                                              {u"CLOB", Code::NChar, 100000},
                                              {u"LONG", Code::NChar, 100000},
                                              {u"BFILE", Code::Binary, 100000},
                                              {u"LONG RAW", Code::Binary, 100000}}),
              (Rows{"NVARCHAR2 4 2", "VARCHAR2 1 2", "CHAR 2 1", "NCLOB 7 14", "CLOB 6 14", "LONG 209 14",
                    "BFILE 208 15", "LONG RAW 210 15"}));
    EXPECT_EQ(OleDbTypes(ServerKind::SqlPellora, {{u"date", Code::DateTime},
                                                  {u"time", Code::DateTime},
                                                  {u"float", Code::Decimal},
                                                  {u"double", Code::Decimal}}),
              (Rows{"date 23 7", "time 24 8", "float 12 21", "double 13 3"}));
}

}  // namespace
}  // namespace vq::test
