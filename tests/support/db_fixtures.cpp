#include "tests/support/db_fixtures.h"

#include <ostream>

#include "platform/text.h"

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

void ExpectSuccess(DbTransaction& db, std::string_view what) {
    EXPECT_EQ(db.Request().returnCode == ReturnCode::Success ? "0" : Outcome(db), "0") << what;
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

RealDb::RealDb(Backend backend, std::string_view moreDbParm, FunctionCode code)
    : RealHost{{}, TestDatabase(backend)} {
    ConnectAlso(*this, moreDbParm, code);
}

std::string RealDb::DbParm() const {
    return platform::Utf16ToUtf8(database.DbParm());
}

DbLogin RealDb::Login(std::u16string_view user) const {
    if (database.GetBackend() == Backend::Sqlite) return {};
    return {platform::Utf16ToUtf8(user), platform::Utf16ToUtf8(database.Password())};
}

void RealDb::ConnectAlso(DbTransaction& other, std::string_view moreDbParm, FunctionCode code) const {
    other.Connect(DbParm() + "," + std::string(moreDbParm), Login(), code);
    ExpectSuccess(other, "connecting");
}

}  // namespace vq::test
