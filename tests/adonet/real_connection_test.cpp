// Connections and transactions on SQLite and PostgreSQL.

#include <gmock/gmock.h>

#include "tests/support/db_fixtures.h"
#include "tests/support/notifications.h"

namespace vq::test {
namespace {

using Code = FunctionCode;
using testing::HasSubstr;

// Each test starts with an empty table t on the backend given as its parameter. Work goes through
// db_, and observer_ reads the same database from a connection of its own, so a test can tell what
// has been committed from what db_ alone can see.
class RealTransactions : public testing::TestWithParam<Backend> {
protected:
    RealTransactions() {
        // No transaction has been begun yet, so the new table is there for the observer too.
        RunSql(db_, "create table t (n integer)");
        db_.ConnectAlso(observer_);
    }

    Rows Committed() { return Query(observer_, "select n from t order by n"); }

    // Members are destroyed in reverse order, so the observer goes before the database that it
    // reads.
    RealDb db_{GetParam()};
    DbTransaction observer_;
};

TEST_P(RealTransactions, ShowToOthersOnlyOnceCommitted) {
    db_.Send(Code::BeginTransaction);
    RunSql(db_, "insert into t values (1)");
    // The row exists, but inside db_'s open transaction, so the other connection must still find
    // nothing.
    EXPECT_EQ(Committed(), Rows{});
    EXPECT_EQ(db_.Send(Code::Commit), ReturnCode::Success);
    EXPECT_EQ(Committed(), Rows{"1"});

    db_.Send(Code::BeginTransaction);
    RunSql(db_, "insert into t values (2)");
    EXPECT_EQ(db_.Send(Code::Rollback), ReturnCode::Success);
    // Row 3 is inserted without a new BeginTransaction. That it shows at once proves that the
    // rollback ended the transaction, and the missing 2 proves that it undid the work.
    RunSql(db_, "insert into t values (3)");
    EXPECT_EQ(Committed(), (Rows{"1", "3"}));

    db_.Send(Code::BeginTransaction);
    RunSql(db_, "insert into t values (4)");
    // Disconnecting with work open must discard it: 4 may not appear among the committed rows.
    db_.Send(Code::Disconnect);
    EXPECT_EQ(Committed(), (Rows{"1", "3"}));
}

TEST_P(RealTransactions, OnOneConnectionKeepTheirOwnRows) {
    RunSql(db_, "insert into t values (1), (2)");
    DbTransaction second;
    ASSERT_EQ(second.ShareConnectionOf(db_), ReturnCode::Success);

    // This result is left half read while the second transaction runs a whole query on the same
    // connection. The opposite sort orders, 1 then 2 here and 2 then 1 there, would reveal rows
    // that ended up with the wrong reader.
    RunSql(db_, "select n from t order by n");
    DbCursor rows(db_);
    ASSERT_TRUE(rows.Fetch());
    EXPECT_EQ(Query(second, "select n from t order by n desc"), (Rows{"2", "1"}));
    // One user of the shared connection leaves. The connection must stay open for the other, whose
    // cursor still has to fetch the 2.
    EXPECT_EQ(second.Send(Code::Disconnect), ReturnCode::Success);
    ASSERT_TRUE(rows.Fetch());
    EXPECT_EQ(rows.Value(0), "2");
}

// One connection has one transaction at a time: a further transaction may not begin one, nor run statements
// that would become part of it, so neither can end the other's work.
TEST_P(RealTransactions, OnOneConnectionNeverEndEachOthersWork) {
    DbTransaction second;
    ASSERT_EQ(second.ShareConnectionOf(db_), ReturnCode::Success);
    const auto refused = HasSubstr("Another transaction on this connection is open");

    db_.Send(Code::BeginTransaction);
    RunSql(db_, "insert into t values (1)");
    EXPECT_EQ(second.Send(Code::BeginTransaction), ReturnCode::Error);
    EXPECT_THAT(second.Message(), refused);
    EXPECT_EQ(second.Execute("insert into t values (2)"), ReturnCode::Error);
    EXPECT_THAT(second.Message(), refused);
    // The rollback succeeds because second has nothing open, and it must not touch the insert of
    // db_, which is committed next and seen as row 1.
    EXPECT_EQ(second.Send(Code::Rollback), ReturnCode::Success);
    EXPECT_EQ(db_.Send(Code::Commit), ReturnCode::Success);
    EXPECT_EQ(Committed(), Rows{"1"});

    // The same with the roles exchanged: now second holds the transaction, and db_ is refused even
    // a plain insert.
    EXPECT_EQ(second.Send(Code::BeginTransaction), ReturnCode::Success);
    RunSql(second, "insert into t values (3)");
    EXPECT_EQ(db_.Execute("insert into t values (4)"), ReturnCode::Error);
    EXPECT_THAT(db_.Message(), refused);
    // This commit has nothing of its own to commit. If it reached the work of second, the observer
    // would see the 3.
    EXPECT_EQ(db_.Send(Code::Commit), ReturnCode::Success);
    EXPECT_EQ(Committed(), Rows{"1"});
    EXPECT_EQ(second.Send(Code::Rollback), ReturnCode::Success);
    RunSql(db_, "insert into t values (5)");
    EXPECT_EQ(Committed(), (Rows{"1", "5"}));

    // A transaction that goes with its work open takes the work with it, and leaves the connection free.
    second.Send(Code::BeginTransaction);
    // Row 6 disappears with the disconnect, and row 7 can be inserted straight afterwards.
    RunSql(second, "insert into t values (6)");
    EXPECT_EQ(second.Send(Code::Disconnect), ReturnCode::Success);
    RunSql(db_, "insert into t values (7)");
    EXPECT_EQ(Committed(), (Rows{"1", "5", "7"}));
}

TEST_P(RealTransactions, AnswerTheLastIdentityValue) {
    const bool sqlite = GetParam() == Backend::Sqlite;
    // The two databases have different functions for the last generated value, so the statement
    // comes from the getIdentity setting.
    db_.ChangeDbParm(sqlite ? "getIdentity='select last_insert_rowid()'" : "getIdentity='select lastval()'");
    RunSql(db_, sqlite ? "create table u (id integer primary key, n integer)"
                       : "create table u (id serial, n integer)");
    // The ids become 1 and 2. Column n holds 7 and 8, so an answer taken from the wrong column
    // would be noticed.
    RunSql(db_, "insert into u (n) values (7), (8)");

    std::int32_t identity = 0;
    db_.Request().argument = &identity;
    EXPECT_EQ(db_.Ask(Code::GetIdentityValue), 1);
    EXPECT_EQ(identity, 2);
}

// The runtime may send the names of code 276 with their quote characters, and with quoting off they stand as
// it sends them.
TEST_P(RealTransactions, AnswerTheIdentityValueOfATableWhoseNameComesDelimited) {
    const bool sqlite = GetParam() == Backend::Sqlite;
    // &TableName is filled from textArgument1 and &ColumnName from textArgument2, which the loop
    // below sets for each pair of names.
    db_.ChangeDbParm("getIdentity='select max(&ColumnName) from &TableName'");
    EXPECT_EQ(+db_.Request().identifierQuoteChar, 0);  // quoting is off
    RunSql(db_, "create table \"Order Details\" (id integer)");
    RunSql(db_, "insert into \"Order Details\" values (5)");
    std::vector<std::pair<std::string, std::string>> names{{"\"Order Details\"", "id"},
                                                           {"\"Order Details\"", "\"id\""}};
    if (sqlite) {
        // SQLite also accepts square brackets as quotes, and main as the schema of the database
        // file.
        names.insert(names.end(), {{"[Order Details]", "[id]"}, {"\"main\".\"Order Details\"", "id"}});
    } else {
        // PostgreSQL accepts a database name before the schema just when it is the current
        // database, so the test asks for it.
        const std::string database = Query(db_, "select current_database()").at(0);
        names.push_back({database + ".alice.\"Order Details\"", "id"});
    }

    for (const auto& [table, column] : names) {
        // A new zero in each round, so that the 5 of an earlier round cannot pass for an answer.
        std::int32_t identity = 0;
        db_.Request().argument = &identity;
        db_.Request().textArgument1 = db_.Keep(table);
        db_.Request().textArgument2 = db_.Keep(column);
        EXPECT_EQ(db_.Ask(Code::GetIdentityValue), 1) << Outcome(db_);
        EXPECT_EQ(identity, 5) << table;
    }
}

INSTANTIATE_TEST_SUITE_P(, RealTransactions, kEachBackend, testing::PrintToStringParamName());

// PostgreSQL's driver takes the braces off a password but keeps them around a user name. So each of these
// logs in only because its user name goes bare, whatever ODBC might reserve in it, and its password is
// braced only where it must be.
TEST(PostgresLogin, NeedsTheRightPasswordWhateverTheLoginHolds) {
    RealDb db(Backend::Postgres);
    // The last password has what a connection string could misread: a leading space, a semicolon
    // followed by what looks like a Port setting, both braces and a double quote.
    const DbLogin logins[] = {
        {"o'brien", "pw"}, {"say\"hi", "pw"}, {"app@server", "pw"}, {"a!b", "pw"},
        {"a*b", "pw"},     {"a?b", "pw"},     {"a=b", "pw"},        {"f(x)", "pw"},
        {"a[1]", "pw"},    {"a,b", "pw"},     {"carol", "p!w@d;x"}, {"dave", " a;Port=1}{\"b"},
    };
    for (const auto& [name, password] : logins) {
        // The account is known by what MakeUser returns, so the checks use login.user and not the
        // name in the list.
        const DbLogin login{db.database.MakeUser(name, password), password};
        DbTransaction other;
        // The wrong password comes first. It shows that the server does check passwords, and its
        // message quotes the user name as it arrived, so a changed character would be seen.
        other.Connect(db.DbParm(), {login.user, "wrong"});
        EXPECT_THAT(other.Message(),
                    HasSubstr("password authentication failed for user \"" + login.user + '"'));
        EXPECT_EQ(other.Request().sqlCode, SqlCode::Error);
        EXPECT_FALSE(other.Request().connection);

        // The same object connects after its failure, so a refused login must leave nothing behind
        // that hinders the next.
        other.Connect(db.DbParm(), login);
        ASSERT_EQ(Outcome(other), "0") << login.user;
        EXPECT_EQ(Query(other, "select current_user"), Rows{login.user});
    }
}

TEST(PostgresSession, SendsANoticeToTheCallback) {
    RealDb db(Backend::Postgres);
    Notifications notifications(db);
    RunSql(db, "do $$ begin raise warning 'running low'; end $$");
    EXPECT_THAT(notifications.Take(), testing::ElementsAre(HasSubstr("running low")));
}

TEST(PostgresSession, HasNoTransactionOpenAfterAFailedCommit) {
    RealDb db(Backend::Postgres);
    // A deferred constraint is checked at commit, not at the insert. So inserting 1 twice succeeds
    // and it is the commit that fails.
    RunSql(db, "create table t (n integer unique deferrable initially deferred)");
    db.Send(Code::BeginTransaction);
    RunSql(db, "insert into t values (1), (1)");
    db.Send(Code::Commit);
    EXPECT_THAT(db.Message(), HasSubstr("duplicate key"));

    // No transaction is begun here. If the failed commit had left one open, the observer could not
    // see the 2.
    RunSql(db, "insert into t values (2)");
    DbTransaction observer;
    db.ConnectAlso(observer);
    EXPECT_EQ(Query(observer, "select n from t"), Rows{"2"});
}

TEST(PostgresSession, ReportsThatTheServerHasGoneAndConnectsAgain) {
    RealDb db(Backend::Postgres);
    db.Send(Code::BeginTransaction);
    // Created inside the transaction, so the table has to vanish when the server drops the
    // connection. The count of 0 at the end relies on this.
    RunSql(db, "create table t (n integer)");
    db.database.DropConnections();

    db.Execute("insert into t values (1)");
    EXPECT_EQ(db.Request().sqlCode, SqlCode::Error);
    EXPECT_NE(db.Message(), "");
    // The commit must report an error as well, since the work it should keep is lost. Disconnect
    // still succeeds, so the connection can be given up.
    db.Send(Code::Commit);
    EXPECT_EQ(db.Request().sqlCode, SqlCode::Error);
    EXPECT_EQ(db.Send(Code::Disconnect), ReturnCode::Success);

    // The same object is passed as the one to connect, so it reconnects after the loss.
    db.ConnectAlso(db);
    EXPECT_EQ(Query(db, "select count(*) from pg_tables where tablename = 't'"), Rows{"0"});
}

}  // namespace
}  // namespace vq::test
