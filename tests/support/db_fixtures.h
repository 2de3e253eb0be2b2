// Transactions of the built vqado for tests: over a scripted bridge, and on SQLite and PostgreSQL. Each fails
// the test when the runtime's memory has leaked or been misused by the end of its life.
#pragma once

#include <gtest/gtest.h>

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "standins/db_layer/db_cursor.h"
#include "standins/db_layer/db_transaction.h"
#include "tests/support/environment.h"
#include "tests/support/host_memory_check.h"
#include "tests/support/scripted_bridge.h"

namespace vq {

// Let GoogleTest show these.
void PrintTo(ReturnCode code, std::ostream* out);
void PrintTo(SqlCode code, std::ostream* out);

}  // namespace vq

namespace vq::test {

using standin::ArgumentBlock;
using standin::DbArgument;
using standin::DbCursor;
using standin::DbLogin;
using standin::DbTransaction;
using standin::FetchStyle;

// One text for each row, such as "1|Ann|NULL".
using Rows = std::vector<std::string>;

// The last request's return code and then its message, if it has one: "0", or "999 Empty command string".
std::string Outcome(DbTransaction& db);

// Each of these fails the test when a request fails.
void RunSql(DbTransaction& db, std::string_view sql, const std::vector<DbArgument>& arguments = {});
Rows FetchRows(DbTransaction& db, FetchStyle style = FetchStyle::Bindings);
Rows Query(DbTransaction& db, std::string_view sql, FetchStyle style = FetchStyle::Bindings);

// --- Over a scripted bridge ---

struct ScriptedServer {
    std::string_view providerNamespace;
    ServerKind server;
    std::int32_t versionLevel = 0;
    std::u16string_view userName = u"ann";
};

inline constexpr ScriptedServer kOrv{"Tolvarn.Data.OrvClient", ServerKind::Orv, 3};
inline constexpr ScriptedServer kSqlPellora{"System.Data.Odbc", ServerKind::SqlPellora};
inline constexpr ScriptedServer kSqlServer{"System.Data.SqlClient", ServerKind::SqlServer, 2};
inline constexpr ScriptedServer kOracle{"Oracle.DataAccess.Client", ServerKind::Oracle, 1};
inline constexpr ScriptedServer kInformix{"IBM.Data.Informix", ServerKind::Informix};
inline constexpr ScriptedServer kDb2{"IBM.Data.Db2", ServerKind::Db2};
inline constexpr ScriptedServer kOdbcEscape{"System.Data.Odbc", ServerKind::OdbcEscape};
inline constexpr ScriptedServer kGeneric{"System.Data.Odbc", ServerKind::Generic};
inline constexpr ScriptedServer kOleDbSqlServer{"System.Data.OleDb", ServerKind::SqlServer, 2};

// What must outlive a scripted transaction.
struct ScriptedHost {
    HostMemoryCheck memoryCheck;
    ScriptedBridge bridge;
};

//     ScriptedDb db(kOracle, "DisableBind=0");
//     db.bridge.Answer(Slot::ExecuteScalar, {7});
//
// There can be one at a time. A further transaction on its connection is a plain DbTransaction.
class ScriptedDb : public ScriptedHost, public DbTransaction {
public:
    // Not connected, so that the test can script what connecting asks for, such as the provider's types.
    ScriptedDb() = default;
    explicit ScriptedDb(const ScriptedServer& server, std::string_view moreDbParm = {});

    // Fails the test unless it connects. The bridge's log starts afresh afterwards.
    void ConnectTo(const ScriptedServer& server, std::string_view moreDbParm = {});
};

// --- On a real database ---

enum class Backend { Sqlite, Postgres };
void PrintTo(Backend backend, std::ostream* out);

// A new, empty database that goes away with this object. On PostgreSQL it has a user of its own, who owns
// it and a schema of the user's name; the test must name "postgres" under SERVERS.
class TestDatabase {
public:
    explicit TestDatabase(Backend backend);
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;
    ~TestDatabase();

    const std::string& DbParm() const { return dbParm_; }
    const DbLogin& Login() const { return login_; }  // empty for SQLite

    // PostgreSQL's superuser, who can connect with the same DbParm.
    static DbLogin AdminLogin();

    // Fails the test unless it connects.
    void Connect(DbTransaction& db, std::string_view moreDbParm = {},
                 FunctionCode code = FunctionCode::Connect) const;

private:
    HostMemoryCheck memoryCheck_;
    Backend backend_;
    ScratchFolder folder_;
    std::string dbParm_;
    DbLogin login_;
};

// A connected transaction on a database of its own.
class RealDb : public TestDatabase, public DbTransaction {
public:
    explicit RealDb(Backend backend, std::string_view moreDbParm = {},
                    FunctionCode code = FunctionCode::Connect);

    const TestDatabase& Database() const { return *this; }
    using DbTransaction::Connect;
};

// For INSTANTIATE_TEST_SUITE_P(, Suite, kEachBackend, testing::PrintToStringParamName()).
inline const auto kEachBackend = testing::Values(Backend::Sqlite, Backend::Postgres);

}  // namespace vq::test
