#include "tests/support/db_fixtures.h"

#include <ostream>
#include <random>

namespace vq {

void PrintTo(ReturnCode code, std::ostream* out) {
    *out << static_cast<std::int32_t>(code);
}

void PrintTo(SqlCode code, std::ostream* out) {
    *out << static_cast<std::int32_t>(code);
}

}  // namespace vq

namespace vq::test {
namespace {

std::string OdbcDbParm(const std::string& providerString) {
    return "Namespace='System.Data.Odbc',PROVIDERSTRING='" + providerString + "'";
}

std::string PostgresDbParm(const std::string& database) {
    return OdbcDbParm("Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=" +
                      ServerSetting("postgres", "port") + ";Database=" + database);
}

void ExpectSuccess(DbTransaction& db, std::string_view what) {
    EXPECT_EQ(db.Request().returnCode == ReturnCode::Success ? "0" : Outcome(db), "0") << what;
}

void Administer(std::initializer_list<std::string> statements) {
    DbTransaction admin;
    admin.Connect(PostgresDbParm("postgres"), TestDatabase::AdminLogin());
    ExpectSuccess(admin, "connecting as the superuser");
    for (const std::string& statement : statements) RunSql(admin, statement);
}

}  // namespace

std::string Outcome(DbTransaction& db) {
    const std::string code = std::to_string(static_cast<std::int32_t>(db.Request().returnCode));
    return db.Message().empty() ? code : code + " " + db.Message();
}

void RunSql(DbTransaction& db, std::string_view sql, const std::vector<DbArgument>& arguments) {
    if (arguments.empty()) {
        db.Execute(sql);
    } else {
        db.Execute(sql, arguments);
    }
    ExpectSuccess(db, sql);
}

Rows FetchRows(DbTransaction& db, FetchStyle style) {
    Rows rows;
    DbCursor cursor(db, style);
    while (cursor.Fetch()) rows.push_back(cursor.RowText("|"));
    EXPECT_TRUE(db.Request().sqlCode != SqlCode::Error) << Outcome(db);
    return rows;
}

Rows Query(DbTransaction& db, std::string_view sql, FetchStyle style) {
    RunSql(db, sql);
    return FetchRows(db, style);
}

ScriptedDb::ScriptedDb(const ScriptedServer& server, std::string_view moreDbParm) {
    ConnectTo(server, moreDbParm);
}

void ScriptedDb::ConnectTo(const ScriptedServer& server, std::string_view moreDbParm) {
    const bool shared = moreDbParm.find("ShareID") != moreDbParm.npos;
    bridge.Answer(shared ? Slot::ConnectShared : Slot::Connect,
                  {server.server, server.versionLevel, server.userName});
    Connect("Namespace='" + std::string(server.providerNamespace) + "',DataSource='srv'," +
            std::string(moreDbParm));
    ExpectSuccess(*this, "connecting");
    bridge.TakeLog();
}

void PrintTo(Backend backend, std::ostream* out) {
    *out << (backend == Backend::Sqlite ? "Sqlite" : "Postgres");
}

TestDatabase::TestDatabase(Backend backend) : backend_(backend) {
    if (backend == Backend::Sqlite) {
        dbParm_ = OdbcDbParm("Driver=SQLite3;Database=" + folder_.PathOf("test.db"));
        return;
    }

    std::random_device random;
    const std::string name = "u" + std::to_string(random());
    login_ = {name, "p" + std::to_string(random())};
    dbParm_ = PostgresDbParm(name);
    Administer({"create user " + name + " password '" + login_.password + "'",
                "create database " + name + " owner " + name});

    DbTransaction owner;
    Connect(owner);
    RunSql(owner, "create schema " + name);
}

TestDatabase::~TestDatabase() {
    if (backend_ == Backend::Postgres) Administer({"drop database " + login_.user + " with (force)"});
}

DbLogin TestDatabase::AdminLogin() {
    return {ServerSetting("postgres", "user"), ServerSetting("postgres", "password")};
}

void TestDatabase::Connect(DbTransaction& db, std::string_view moreDbParm, FunctionCode code) const {
    db.Connect(dbParm_ + "," + std::string(moreDbParm), login_, code);
    ExpectSuccess(db, "connecting");
}

RealDb::RealDb(Backend backend, std::string_view moreDbParm, FunctionCode code) : TestDatabase(backend) {
    Database().Connect(*this, moreDbParm, code);
}

}  // namespace vq::test
