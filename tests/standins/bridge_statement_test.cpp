/*
 * Runs SQL through the bridge on SQLite and PostgreSQL and checks what reaches the caller: values,
 * column descriptions, transactions, shared connections and error texts. Execute leaves a current
 * result that Schema, Fetch and NextResult then work on, so the order of these calls matters.
 * Outcomes are compared as text: a fetched row stands in brackets, null means that no row is left,
 * empty marks success without a value, and failures begin with error. A plain number is the count
 * of columns, or with NoResult the count of rows affected.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "tests/standins/bridge_client.h"

namespace vq::test {
namespace {

using enum StatementKind;
using enum TransactionAction;
using Code = ProviderCode;
using testing::HasSubstr;
using testing::StartsWith;

class BridgeStatements : public testing::TestWithParam<Backend> {
protected:
    bool OnPostgres() const { return GetParam() == Backend::Postgres; }

    TestDatabase database_{GetParam()};
    BridgeClient bridge_{database_};
};

INSTANTIATE_TEST_SUITE_P(, BridgeStatements, testing::Values(Backend::Sqlite, Backend::Postgres),
                         testing::PrintToStringParamName());

TEST_P(BridgeStatements, BoundValuesComeBackInTheirOwnForms) {
    bridge_.Setup(
        {u"create table t (a boolean, b integer, c bigint, d float, e numeric(9,2), f varchar(9), g date, "
         u"h time, i timestamp)"});
    // Values go in as pairs of type code and value. 9007199254740993 is 2^53 + 1, which a double
    // cannot hold, so it travels as text both ways. Dates and times come back padded with zeros; a
    // fraction of zero is dropped, while .000007 is kept.
    EXPECT_EQ(
        bridge_.Bound(u"insert into t values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {Code::Boolean, std::int16_t{1}, Code::Int32, -7, Code::Int64, u"9007199254740993",
                       Code::Double, 0.1, Code::Decimal, u"12.25", Code::VarChar, u"'); é😀", Code::Date,
                       u"2024-1-5", Code::Time, u"9:2:3.000000", Code::DateTime, u"2024-1-5 0:2:3.000007"},
                      NoResult),
        "1");
    // Without a query text the previous statement runs again with the new values, which is how the
    // second row gets in. Empty variants are stored as null, while the empty string stays an empty
    // string.
    EXPECT_EQ(bridge_.Bound(nullptr,
                            {Code::Boolean,
                             {},
                             Code::Int32,
                             {},
                             Code::Int64,
                             {},
                             Code::Double,
                             {},
                             Code::Decimal,
                             {},
                             Code::VarChar,
                             u"",
                             Code::Date,
                             {},
                             Code::Time,
                             {},
                             Code::DateTime,
                             {}},
                            NoResult),
              "1");
    EXPECT_EQ(bridge_.Rows(u"select * from t"),
              "[[1, -7, '9007199254740993', double(0.1), '12.25', ''); é😀', '2024-01-05', '09:02:03', "
              "'2024-01-05 00:02:03.000007'], [null, null, null, null, null, '', null, null, null]]");
}

TEST_P(BridgeStatements, AValueThatIsNotWhatWasAskedForStaysAText) {
    EXPECT_EQ(bridge_.Execute(u"select 'abc', 5000000000, '2024-01-05', '2024-01-05 10:20:30'"), "4");
    // A value is converted when it suits the type asked for: the date gains a midnight time and
    // the timestamp gives up its date. 5000000000 is above the 32-bit limit of 2147483647 and abc
    // is no number, so both come back as text instead of failing.
    EXPECT_EQ(bridge_.Fetch({Code::Int32, Code::Int32, Code::DateTime, Code::Time}),
              "['abc', '5000000000', '2024-01-05 00:00:00', '10:20:30']");
    EXPECT_EQ(bridge_.Fetch(), "null");
}

TEST_P(BridgeStatements, DescribesAQueryWithoutLeavingAReader) {
    bridge_.Setup(
        {u"create table t (id integer, name varchar(300), note text)", u"insert into t (id) values (1)"});
    EXPECT_EQ(bridge_.Execute(u"select id, name, note from t", DescribeOnly), "3");
    EXPECT_EQ(
        bridge_.Schema(),
        "[['id', empty, 10, 255, 255, true, 14, false], ['name', empty, 300, 255, 255, true, 1, false], "
        "['note', empty, 1073741823, 255, 255, true, 6, false]]");
    // The table has a row, so null here shows that describing the query left nothing to fetch.
    EXPECT_EQ(bridge_.Fetch(), "null");
    EXPECT_THAT(bridge_.Execute(u"select * from missing", DescribeOnly), HasSubstr("missing"));
}

TEST_P(BridgeStatements, LongValuesArriveWhole) {
    bridge_.Setup({OnPostgres() ? u"create table t (b bytea, s text)" : u"create table t (b blob, s text)",
                   u"insert into t values (null, null)"});
    const auto select = [&](std::u16string_view query) {
        Variant blob;
        EXPECT_EQ(bridge_.Outcome(bridge_->SelectBlob(Bstr(query), &blob, bridge_.Status())), "empty");
        return blob;
    };
    // A stored null and a missing row must stay distinguishable: the first gives a null variant,
    // the second an empty one.
    EXPECT_EQ(select(u"select b from t"), Variant::Null());
    EXPECT_EQ(select(u"select b from t where 1 = 0"), Variant());

    // The sizes include zero, which must come back as an empty array and not as null, and the
    // lengths on both sides of 128.
    for (const std::size_t size : {0, 127, 128, 129, 100'000}) {
        std::vector<std::uint8_t> bytes(size);
        std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
        std::int32_t rows = 0;
        bridge_->UpdateBlob({}, Bstr(u"update t set b = ?"), SafeArray::OfBytes(bytes), &rows,
                            bridge_.Status());
        EXPECT_EQ(rows, 1);
        EXPECT_EQ(select(u"select b from t"), Variant(SafeArray::OfBytes(bytes))) << size;

        // Above 128 the text ends in a surrogate pair and a newline, size + 1 units in all. At 129
        // there are 127 letters, so the pair takes units 127 and 128 counted from zero, and a cut
        // after 128 units would split it.
        const std::u16string text =
            size > 128 ? std::u16string(size - 2, u'x') + u"😀\n" : std::u16string(size, u'x');
        EXPECT_EQ(bridge_.Bound(u"update t set s = ?", {Code::Text, text}, NoResult), "1");
        EXPECT_EQ(bridge_.Rows(u"select s from t"), VariantText(Row({Row({text})}))) << size;
    }
}

TEST_P(BridgeStatements, ReadersOfTwoTransactionsOutliveEachOtherAndACommit) {
    bridge_.Setup({u"create table t (n integer)", u"create table log (n integer)",
                   u"with recursive c(n) as (select 1 union all select n + 1 from c where n < 500) "
                   u"insert into t select n from c"});
    // This reader stays open after its first row while a second transaction writes, reads and
    // commits.
    bridge_.Execute(u"select n from t");
    EXPECT_EQ(bridge_.Fetch(), "[1]");

    bridge_->SetActiveTransaction(1, 1, bridge_.Status());
    bridge_.Transaction(Begin);
    bridge_.Setup({u"insert into log values (1)"});
    bridge_.Execute(u"select n from t where n > 100");
    EXPECT_EQ(bridge_.Fetch(), "[101]");
    EXPECT_EQ(bridge_.Transaction(Commit), "empty");
    EXPECT_EQ(bridge_.Outcome(bridge_->EndTransaction(1, bridge_.Status())), "empty");

    // With transaction 1 ended, Fetch is back on the first reader, which must go on at row 2 and
    // lose nothing up to 500. The assertion stops at the first wrong row instead of reporting
    // hundreds.
    for (int n = 2; n <= 500; ++n) ASSERT_EQ(bridge_.Fetch(), "[" + std::to_string(n) + "]");
    EXPECT_EQ(bridge_.Fetch(), "null");
    EXPECT_THAT(bridge_.Outcome(bridge_->SetActiveTransaction(1, 0, bridge_.Status())), StartsWith("error"));
}

TEST_P(BridgeStatements, AFailedCommitLeavesNoTransactionOpen) {
    if (!OnPostgres()) bridge_.Setup({u"pragma foreign_keys = on"});
    bridge_.Setup(
        {u"create table t (id integer primary key, up integer references t deferrable initially deferred)"});
    bridge_.Transaction(Begin);
    // There is no row 99, but the constraint is deferred: the insert passes and the commit fails
    // instead.
    bridge_.Setup({u"insert into t values (1, 99)"});
    EXPECT_THAT(bridge_.Transaction(Commit), StartsWith("error"));

    // SQLite keeps a transaction open when its commit fails on a deferred constraint, so the
    // bridge has to roll it back. Otherwise this insert would join the old transaction, and the
    // separate connection below would not see row 2.
    bridge_.Setup({u"insert into t values (2, null)"});
    EXPECT_EQ(BridgeClient(database_).Rows(u"select id from t"), "[[2]]");
}

TEST_P(BridgeStatements, ASharedConnectionLastsUntilItsLastUserAndThenRollsBack) {
    bridge_.Setup({u"create table t (n integer)"});
    bridge_.Transaction(Begin);
    bridge_.Setup({u"insert into t values (1)"});
    {
        Variant object;
        bridge_->GetConnectionObject(&object, bridge_.Status());
        BridgeClient second;
        ServerKind server = ServerKind::Generic;
        std::int32_t version = 0;
        Bstr user;
        // second does not open a connection of its own but works on the one bridge_ opened, handed
        // over as an object.
        second->ConnectShared(ProviderKind::Odbc, SafeArray::Of({1, 0, 50, 0, u"System.Data.Odbc", object}),
                              &server, &version, &user, second.Status());
        const std::string refused =
            "error: Another transaction on this connection is open; it must commit or roll back first.";
        // The open transaction belongs to bridge_. second may neither begin another nor read, as a
        // read would run inside that transaction and see its uncommitted row.
        EXPECT_EQ(second.Transaction(Begin), refused);
        EXPECT_EQ(second.Rows(u"select n from t"), refused);

        // What the first had not committed goes with it.
        bridge_->Disconnect(bridge_.Status());
        EXPECT_EQ(bridge_.Rows(u"select n from t"), "error: The connection is closed.");
        EXPECT_EQ(second.Rows(u"select n from t"), "null");
        EXPECT_EQ(second.Transaction(Begin), "empty");
        // This row is still uncommitted when the block ends and the last users of the connection
        // go, so third must not find it.
        second.Setup({u"insert into t values (3)"});
    }
    BridgeClient third(database_);
    third.Setup({u"insert into t values (2)"});
    EXPECT_EQ(third.Rows(u"select n from t"), "[[2]]");
}

// A query on it fails at the last row, so the first only arrives if the driver does not read ahead.
void CreateTableWithABadLastRow(BridgeClient& bridge) {
    // The last insert stores the smallest 64-bit integer. Its absolute value does not fit in 64
    // bits, so abs(n) fails on that row, after 5000 good ones.
    bridge.Setup({u"create table t (n bigint)",
                  u"with recursive c(n) as (select 1 union all select n + 1 from c where n < 5000) "
                  u"insert into t select n from c",
                  u"insert into t values (-9223372036854775807 - 1)"});
}

void ExpectRowsBeforeTheError(BridgeClient& bridge) {
    int rows = 0;
    std::string row;
    while ((row = bridge.Fetch()).starts_with('[')) ++rows;
    // Of the 5000 good rows up to 999 may be missing, which leaves room for a driver that fetches
    // in blocks and loses the block with the error. The loop also ends on null, so the next check
    // tells an error from a normal end.
    EXPECT_GT(rows, 4000);
    EXPECT_THAT(row, StartsWith("error"));
}

TEST_P(BridgeStatements, RowsStream) {
    CreateTableWithABadLastRow(bridge_);
    // Each query must be recognised as one that returns rows, whatever surrounds it: update, a
    // semicolon or a quote inside comments, a leading WITH, or into as part of a name or a
    // literal. A real select into returns no columns.
    for (const char16_t* query :
         {u"select abs(n) from t", u"/* update; */ -- it's\n select abs(n) from t -- why?",
          u"WITH c AS (SELECT n FROM t) SELECT abs(n) FROM c",
          u"select abs(n) as pinto from t where 'into' <> ''"}) {
        EXPECT_EQ(bridge_.Execute(query), "1");
        ExpectRowsBeforeTheError(bridge_);
    }
    if (!OnPostgres()) return;
    EXPECT_EQ(bridge_.Bound(u"select abs(n) from t where n <> ?", {Code::Int32, 0}, Query), "1");
    ExpectRowsBeforeTheError(bridge_);
}

TEST_P(BridgeStatements, ACommitAfterAFailedFetchKeepsEverythingOrFails) {
    CreateTableWithABadLastRow(bridge_);
    bridge_.Setup({u"create table log (n integer)"});
    bridge_.Transaction(Begin);
    bridge_.Setup({u"insert into log values (1)"});
    bridge_.Execute(u"select abs(n) from t");
    ExpectRowsBeforeTheError(bridge_);
    bridge_.Setup({u"insert into log values (2)"});
    // After an error PostgreSQL turns the COMMIT of that transaction into a rollback without
    // raising an error of its own, so the bridge must report the loss. SQLite keeps the
    // transaction usable after a failed query, and rows 1 and 2 are both stored.
    EXPECT_THAT(bridge_.Transaction(Commit), StartsWith(OnPostgres() ? "error" : "empty"));

    // The next transaction must work on both engines, so the failed commit may leave nothing open
    // behind it.
    bridge_.Transaction(Begin);
    bridge_.Setup({u"insert into log values (3)"});
    EXPECT_EQ(bridge_.Transaction(Commit), "empty");
    EXPECT_EQ(bridge_.Rows(u"select n from log"), OnPostgres() ? "[[3]]" : "[[1], [2], [3]]");
}

TEST_P(BridgeStatements, AStatementRunsAndGivesItsRowsHoweverItBegins) {
    bridge_.Setup({u"create table t (n integer) -- what's; this?"});
    EXPECT_EQ(bridge_.Execute(u"-- nothing"), "0");
    EXPECT_EQ(bridge_.Execute(u"/* c */ with c(n) as (select 1) insert into t select n from c"), "0");
    EXPECT_EQ(bridge_.Rows(u"insert into t values (2) returning 'new'"), "[['new']]");
    // The table holds 1 and 2 at this point. With NoResult the outcome is the number of updated
    // rows, not the number of returned columns.
    EXPECT_EQ(bridge_.Execute(u"update t set n = n + 1 returning n", NoResult), "2");
    // The byte order mark in front and the comment after the semicolon must not disturb the query.
    EXPECT_EQ(bridge_.Rows(u"\uFEFFselect n from t order by n; -- all"), "[[2], [3]]");
    EXPECT_EQ(bridge_.Rows(u"values ('--'), ('/* */')"), "[['--'], ['/* */']]");
    if (OnPostgres()) {
        // PostgreSQL nests block comments, so the delete still lies inside the outer one. Ending
        // the comment at its first closing mark would take the text for a delete.
        EXPECT_EQ(bridge_.Rows(u"/* /* */ delete from t; */ select n from t order by n"), "[[2], [3]]");
        EXPECT_THAT(bridge_.Execute(u"copy t to stdout"), StartsWith("error"));
    } else {
        EXPECT_EQ(bridge_.Execute(u"pragma user_version = 5"), "0");
        EXPECT_EQ(bridge_.Rows(u"pragma user_version"), "[[5]]");
    }
}

TEST(BridgeOnSqlite, AValueThatIsNotOfItsColumnsTypeIsNeverChanged) {
    const TestDatabase database(Backend::Sqlite);
    BridgeClient bridge(database);
    // SQLite stores values that do not suit the declared type: 1.5 stays a fraction in the integer
    // column, and the date with month 300 stays a text. Reading them must give an error, not a
    // rounded or shortened value.
    bridge.Setup({u"create table t (a integer, b date, c timestamp, d real, e)",
                  u"insert into t values (1.5, '2024-300-1', '2024-01-05 10:20:30+02:00', 16777217, '')"});
    for (const std::u16string column : {u"a", u"b", u"c"})
        EXPECT_THAT(bridge.Rows(u"select " + column + u" from t"), HasSubstr("cannot be read as its type"));
    bridge.Execute(u"select d, e from t");
    // e has no declared type and is described with the same size as a column of type text.
    EXPECT_THAT(bridge.Schema(), HasSubstr("true, 13, false], ['e', empty, 1073741823"));
}

TEST(BridgeOnPostgres, WhatTheDriverWouldHideIsAnError) {
    const TestDatabase database(Backend::Postgres);
    BridgeClient bridge(database);
    // The function inserts 1 twice, and the deferred constraint is checked at the commit, when the
    // function has already returned its row. Execute still has to report the failure.
    bridge.Setup(
        {u"create table t (n int unique deferrable initially deferred)",
         u"create function f() returns int language sql as 'insert into t values (1), (1) returning 1'"});
    EXPECT_THAT(bridge.Execute(u"select f()"), HasSubstr("duplicate key"));
    // An infinite date has no calendar form, so the fetch fails even when a text is asked for.
    bridge.Execute(u"select 'infinity'::date");
    EXPECT_THAT(bridge.Fetch({Code::VarChar}), HasSubstr("cannot be read as its type"));
}

TEST(BridgeOnPostgres, ABatchHasSeveralResultsAndWarnings) {
    const TestDatabase database(Backend::Postgres);
    BridgeClient bridge(database);
    EXPECT_EQ(bridge.Execute(u"do $$ begin raise warning 'careful'; end $$"), "0 warning: WARNING: careful");
    EXPECT_EQ(bridge.Execute(u"select 1 as n into t"), "0");
    // Results without columns are passed over: Execute stops at the first select, and NextResult
    // skips the delete to reach the two columns of the last one. A final 0 means that no result is
    // left.
    EXPECT_EQ(bridge.Execute(u"update t set n = 2; select n from t; delete from t; select 3, 4"), "1");
    EXPECT_EQ(bridge.Fetch(), "[2]");
    EXPECT_EQ(bridge.NextResult(), "2");
    EXPECT_EQ(bridge.Fetch(), "[3, 4]");
    EXPECT_EQ(bridge.NextResult(), "0");

    database.DropConnections();
    EXPECT_THAT(bridge.Execute(u"select 1"), StartsWith("error"));
}

TEST(BridgeConnect, KnowsTheDriverBehindADataSource) {
    BridgeClient bridge;
    // The text names a data source and no driver, so the bridge has to find out for itself which
    // driver is behind it.
    EXPECT_EQ(bridge.Connect(u"DSN=Orders;"), "''");
    bridge.Setup({u"create table t (n decimal(5,2))"});
    bridge.Execute(u"select n from t");
    EXPECT_THAT(bridge.Schema(), HasSubstr("true, 8, ")) << "the driver itself takes a decimal for a text";
}

TEST(BridgeConnect, OpensOnlyTheSqliteFileThatIsNamed) {
    BridgeClient bridge;
    // The Database inside the braces is part of the password value, so the last one, :memory:, is
    // the one to open.
    EXPECT_EQ(bridge.Connect(u"PWD={x;Database=/missing/other.db;};Driver={SQLite3};Database={:memory:}"),
              "''");
    EXPECT_THAT(bridge.Connect(u"Driver=SQLite3;Database={a;b}"), HasSubstr("semicolon"));
    EXPECT_THAT(bridge.Connect(u"Driver=SQLite3;Database="), HasSubstr("no Database"));
}

TEST(BridgeConnect, SaysWhyItFails) {
    const TestDatabase database(Backend::Postgres);
    BridgeClient bridge;
    // The three failures arise in different places: the server refuses the password, the ODBC
    // driver manager finds no such data source, and the bridge itself refuses the namespace.
    EXPECT_THAT(bridge.Connect(u"UID=alice;PWD=wrong;" + database.ProviderString()),
                HasSubstr("password authentication failed"));
    EXPECT_THAT(bridge.Connect(u"DSN=missing;"), HasSubstr("Data source name not found"));
    EXPECT_EQ(bridge.Connect(u"Data Source=x;", ProviderKind::SqlClient, u"System.Data.SqlClient"),
              "error: Namespace System.Data.SqlClient is not supported.");
}

}  // namespace
}  // namespace vq::test
