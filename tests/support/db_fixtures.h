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
#include "tests/support/host_memory_check.h"
#include "tests/support/scripted_bridge.h"
#include "tests/support/test_database.h"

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

// What must outlive a transaction on a real database.
struct RealHost {
    HostMemoryCheck memoryCheck;
    TestDatabase database;
};

// A transaction that is connected, as the owner, to a new and empty database. For PostgreSQL the test must
// name "postgres" under SERVERS.
class RealDb : public RealHost, public DbTransaction {
public:
    explicit RealDb(Backend backend, std::string_view moreDbParm = {},
                    FunctionCode code = FunctionCode::Connect);

    std::string DbParm() const;
    DbLogin Login(std::u16string_view user = TestDatabase::kOwner) const;  // empty for SQLite

    // Gives `other` a connection of its own to the same database, or fails the test.
    void ConnectAlso(DbTransaction& other, std::string_view moreDbParm = {},
                     FunctionCode code = FunctionCode::Connect) const;
};

// For INSTANTIATE_TEST_SUITE_P(, Suite, kEachBackend, testing::PrintToStringParamName()).
inline const auto kEachBackend = testing::Values(Backend::Sqlite, Backend::Postgres);

}  // namespace vq::test
