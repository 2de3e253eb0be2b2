// Statements, values, blobs and procedures on SQLite and PostgreSQL.

#include <new>
#include <optional>

#include "standins/db_layer/value_forms.h"
#include "tests/adonet/command/remote_call.h"

namespace vq::test {
namespace {

using enum HostColumnType;

constexpr FetchStyle kBothStyles[] = {FetchStyle::DescribeList, FetchStyle::Bindings};

// Each test gets a new fixture and with it a RealDb of its own, so the tests can create a table t
// without regard to one another.
class RealStatements : public testing::TestWithParam<Backend> {
protected:
    std::string BlobType() const { return GetParam() == Backend::Sqlite ? "blob" : "bytea"; }

    RealDb db{GetParam()};
};
INSTANTIATE_TEST_SUITE_P(, RealStatements, kEachBackend, testing::PrintToStringParamName());

TEST_P(RealStatements, EveryHostTypeGoesOutAndComesBack) {
    // The column must hold the whole range of the host type: 4294967295 is too large for an
    // integer and goes into a bigint. The largest UInt64 exceeds even that and travels as text. An
    // empty text must not turn into a null, and one text has a character that takes two units in
    // UTF-16.
    const std::tuple<std::string, HostColumnType, std::string> kCases[] = {
        {"char(4)", Char, "it's"},
        {"varchar(20)", VarChar, "na\xC3\xAFve \xF0\x9F\x98\x80"},
        {"varchar(20)", VarChar, ""},
        {"varchar(20)", RowVersion, "0x00ff"},
        {"varchar(20)", UInt64, "18446744073709551615"},
        {"text", LongText, std::string(30000, 'x') + "\r\n;--"},
        {"double precision", Double, "-1.25e+100"},
        {"real", Float, "0.25"},
        {"decimal(12,3)", Decimal, "-123456789.125"},
        {"numeric(12,2)", Money, "19.99"},
        {"smallint", TinyInt, "255"},
        {"smallint", Int16, "-32768"},
        {"integer", UInt16, "65535"},
        {"integer", Int32, "-2147483648"},
        {"integer", Long, "2147483647"},
        {"bigint", UInt32, "4294967295"},
        {"bigint", Int64, "-9223372036854775807"},
        {"boolean", Boolean, "1"},
        {"date", Date, "1899-02-28"},
        {"time", Time, "09:05:07.500000"},
        {"timestamp", DateTime, "2024-12-31 23:59:59.000007"},
    };
    for (const auto& [sqlType, type, value] : kCases) {
        RunSql(db, "create table t (n integer, v " + sqlType + ")");
        // The second row sends a null of the same type, which has to come back as a null and not
        // as a zero or an empty text.
        RunSql(db, "insert into t values (1, ?), (2, ?)", {{type, value}, {type, std::nullopt}});
        for (const FetchStyle style : kBothStyles)
            EXPECT_EQ(Query(db, "select v from t order by n", style), (Rows{value, "NULL"})) << sqlType;
        // The next case creates a table of the same name.
        RunSql(db, "drop table t");
    }
}

TEST_P(RealStatements, LongValuesArriveWhole) {
    const std::string text(100'000, 'y');
    std::string bytes;
    while (bytes.size() < 2 * 100'000) bytes += "00ff27";
    RunSql(db, "create table t (a text, b " + BlobType() + ")");
    RunSql(db, "insert into t values (?, ?)", {{LongText, text}, {Blob, bytes}});
    // Whole texts are asked for because a bound column would cut them. Comparing inside
    // EXPECT_TRUE keeps a failure from printing hundreds of thousands of characters.
    EXPECT_TRUE(Query(db, "select a, b from t", FetchStyle::WholeTexts) == Rows{text + "|" + bytes});
}

TEST_P(RealStatements, WhatNoHostTypeHoldsCanBeFetchedAsText) {
    const bool sqlite = GetParam() == Backend::Sqlite;
    // SQLite keeps a text in a numeric column when it is no number. The other value has more than
    // the 18 decimal digits that a host decimal holds.
    const std::string value = sqlite ? "no number" : "0.33333333333333333333";
    RunSql(db, "create table t (v numeric)");
    RunSql(db, "insert into t values ('" + value + "')");
    EXPECT_EQ(Query(db, "select v from t", FetchStyle::WholeTexts), Rows{value});
}

// In PostgreSQL an error inside a transaction blocks what follows until a rollback. The test does
// none, so the statement must become usable again by itself.
TEST_P(RealStatements, ABoundStatementRunsAgainAfterAFailure) {
    RunSql(db, "create table t (id integer primary key, name varchar(30))");
    // The name looks like SQL but is bound, so it is stored and read back as plain text.
    RunSql(db, "insert into t values (?, ?)", {{Int32, "1"}, {VarChar, "'); drop table t; --"}});
    // The id 1 is taken, so the primary key refuses the row.
    EXPECT_NE(db.Rerun(ArgumentBlock(db.GetPool(), {{Int32, "1"}, {VarChar, "again"}})), ReturnCode::Success);
    EXPECT_EQ(db.Rerun(ArgumentBlock(db.GetPool(), {{Int32, "2"}, {VarChar, std::nullopt}})),
              ReturnCode::Success);
    EXPECT_EQ(db.Ask(FunctionCode::GetRowCount), 1);

    RunSql(db, "select name from t where id = ?", {{Int32, "1"}});
    EXPECT_EQ(FetchRows(db), Rows{"'); drop table t; --"});
    db.Rerun(ArgumentBlock(db.GetPool(), {{Int32, "2"}}));
    EXPECT_EQ(FetchRows(db, FetchStyle::DescribeList), Rows{"NULL"});

    RunSql(db, "update t set name = 'x'");
    // Two rows show that the refused insert left nothing behind.
    EXPECT_EQ(db.Ask(FunctionCode::GetRowCount), 2);
}

TEST_P(RealStatements, AServerErrorLeavesTheConnectionUsable) {
    db.Execute("select * from nowhere");
    EXPECT_TRUE(db.Request().sqlCode == SqlCode::Error);
    EXPECT_NE(db.Message().find("nowhere"), std::string::npos) << db.Message();
    EXPECT_EQ(db.Ask(FunctionCode::GetResultColumnCount), 0);

    RunSql(db, "select 1 union all select 2");
    // The cursor reads one of two rows and is gone at the end of the statement, so the next query
    // starts while a row is still unread.
    EXPECT_TRUE(DbCursor(db).Fetch());
    EXPECT_EQ(Query(db, "select 3"), Rows{"3"}) << "the rows that were left are dropped";
}

ReturnCode WriteBlob(DbTransaction& db, std::string_view condition, const std::string& hex) {
    // The request gets a bare pointer to these bytes, so they must stay alive until Send returns.
    std::vector<std::byte> blob = standin::ValueBytes(Blob, standin::ValueUse::Argument, hex);
    db.Request().textArgument1 = db.Keep("pic");
    db.Request().textArgument2 = db.Keep("t");
    db.Request().argument = blob.data();
    return db.Send(FunctionCode::UpdateBlob, condition);
}

// The blob comes from a pool of the caller's choice.
std::string ReadBlob(DbTransaction& db, const std::string& condition) {
    // Declared before the blob, so it is destroyed after it and the blob still has its pool when
    // it is freed.
    const standin::MemoryPool pool;
    db.Request().textArgument1 = db.Keep("pic");
    db.Request().countArgument = reinterpret_cast<std::intptr_t>(pool.Handle());
    // A condition that matches no row ends here too, with the outcome 1.
    if (db.Send(FunctionCode::SelectBlob, "from t where " + condition) != ReturnCode::Success)
        return Outcome(db);
    const PoolPtr<HostBlob> blob = Pool{pool.Handle()}.Own(db.Request().ResultAs<HostBlob>());
    // The prefix tells an empty blob, which reads as 0x, from a null, which has no blob at all.
    return blob ? "0x" + standin::ValueText(Blob, standin::ValueUse::Column, blob.get()) : "NULL";
}

TEST_P(RealStatements, ABlobIsWrittenToItsRowOnly) {
    RunSql(db, "create table t (id integer, pic " + BlobType() + ")");
    RunSql(db, "insert into t values (1, null), (2, null), (3, ?)", {{Blob, ""}});
    // The conditions test how the where is found: a tab after it, the same word inside quotes
    // ahead of it, no blank before the parenthesis, and a text of more than 600 characters.
    const std::string longCondition = "where id = 1 and '" + std::string(600, 'x') + "' <> ''";
    for (const std::string& condition :
         {std::string("WHERE\tid = 1"), std::string("'where x' where(id = 1)"), longCondition}) {
        EXPECT_EQ(WriteBlob(db, condition, "00ff80"), ReturnCode::Success) << db.Message();
        EXPECT_EQ(db.Ask(FunctionCode::GetRowCount), 1) << condition;
    }
    EXPECT_EQ(ReadBlob(db, "id = 1"), "0x00ff80");
    EXPECT_EQ(ReadBlob(db, "id = 2"), "NULL");
    EXPECT_EQ(ReadBlob(db, "id = 3"), "0x");
    EXPECT_EQ(ReadBlob(db, "id = 4"), "1");

    RunSql(db, "select id from t where id < 3 order by id");
    Rows blobs;
    // Reading a blob sends its own select over the same connection between two fetches of the
    // outer result.
    for (DbCursor ids(db); ids.Fetch();) blobs.push_back(ReadBlob(db, "id = " + ids.RowText("")));
    EXPECT_EQ(blobs, (Rows{"0x00ff80", "NULL"})) << "reading a blob leaves the open result alone";
}

// The rows of a bound query in one style, or nothing when a request on the way fails.
std::optional<Rows> TryQuery(DbTransaction& db, FetchStyle style) {
    if (db.Execute("select n, v from t where n < ? order by n", {{Int32, "3"}}) != ReturnCode::Success)
        return std::nullopt;
    Rows rows;
    DbCursor cursor(db, style);
    // Making the cursor can already fail, so the code is checked before the first fetch.
    if (db.Request().returnCode != ReturnCode::Success) return std::nullopt;
    while (cursor.Fetch()) rows.push_back(cursor.RowText("|"));
    // Fetch also returns false after an error. These two codes are the regular ends, and with
    // another one the rows read so far do not count.
    if (db.Request().returnCode != ReturnCode::NoData && db.Request().returnCode != ReturnCode::NoMoreResults)
        return std::nullopt;
    return rows;
}

// Returns true when the whole conversation went through, up to the commit. The transaction is
// destroyed on each way out, so the disconnect is covered as well.
bool ConnectQueryAndCommit(const RealDb& db) {
    DbTransaction other;
    const bool connected = other.Connect(db.DbParm(), db.Login()) == ReturnCode::Success;
    // A connection is attached exactly when connecting succeeded.
    EXPECT_EQ(other.Request().connection != nullptr, connected) << other.Message();
    if (!connected) return false;
    for (const FetchStyle style : kBothStyles) {
        std::optional<Rows> rows;
        try {
            rows = TryQuery(other, style);
        } catch (const std::bad_alloc&) {
            return false;  // the runtime had no memory for the arguments, and sent nothing
        }
        if (!rows) {
            EXPECT_NE(other.Message(), "") << "a failure says why";
            return false;
        }
        // A pass in which the query succeeds must bring the right rows, so a lost allocation
        // cannot pass for a shorter result.
        EXPECT_EQ(*rows, (Rows{"1|a", "2|NULL"}));
    }
    return other.Send(FunctionCode::Commit) == ReturnCode::Success;
}

TEST_P(RealStatements, EachFailedAllocationIsAnErrorFromConnectToDisconnect) {
    RunSql(db, "create table t (n integer, v varchar(20))");
    RunSql(db, "insert into t values (1, 'a'), (2, null), (3, 'c')");
    // The table is filled beforehand, so failures hit the second connection and not the setup.
    ExpectFailureForEachAllocation([&] { return ConnectQueryAndCommit(db); });
}

class PostgresProcedures : public testing::Test {
protected:
    // One routine for each kind of answer: output arguments, a single return value and a set of
    // rows.
    PostgresProcedures() {
        RunSql(db,
               "create procedure grow(n integer, inout label varchar, out day date) language sql "
               "as $$ select label || repeat('!', n), date '2024-02-28' + n $$");
        RunSql(db, "create function twice(n integer) returns integer language sql as 'select 2 * n'");
        RunSql(db,
               "create function upto(n integer) returns setof integer language sql as 'select "
               "generate_series(1, n)'");
    }

    RealDb db{Backend::Postgres};
};

TEST_F(PostgresProcedures, AnswerOutputsReturnValuesAndRows) {
    for (const FetchStyle style : kBothStyles) {
        RunSql(db, "exec @rc = grow @n = 2, @label = 'it''s' output, @day = null out");
        // The day is 2024-02-28 plus 2, which is 2024-03-01 in a leap year. The procedure returns
        // 0, and that comes first in the row of outputs.
        EXPECT_EQ(FetchRows(db, style), Rows{"0|it's!!|2024-03-01"});
        // What a function returns goes to the return variable, so 42 is the one output.
        RunSql(db, "exec @rc = twice @n = ?", {{Int32, "21"}});
        EXPECT_EQ(FetchRows(db, style), Rows{"42"});
        RunSql(db, "exec upto @n = 3");
        EXPECT_EQ(FetchRows(db, style), (Rows{"1", "2", "3"}));
    }
}

TEST_F(PostgresProcedures, RunAsRemoteCalls) {
    // The first argument is an input. The call writes the other two back into this block, and the
    // date is sent as a null.
    const ArgumentBlock arguments(db.GetPool(),
                                  {{Int32, "1"}, {VarChar, "hi", true}, {Date, std::nullopt, true}});
    EXPECT_EQ(CallRemotely(db, "grow", arguments), ReturnCode::Success) << db.Message();
    EXPECT_EQ(arguments.Value(1), "hi!");
    EXPECT_EQ(arguments.Value(2), "2024-02-29");

    CallRemotely(db, "twice(1); drop function upto; --", ArgumentBlock(db.GetPool(), {}));
    // The text is taken as one name, so the message quotes it in full.
    EXPECT_EQ(Outcome(db), "999 Procedure twice(1); drop function upto; -- does not exist.");
}

TEST(PostgresResults, SeveralComeFromOneText) {
    RealDb db(Backend::Postgres);
    EXPECT_EQ(Query(db, "select 1; select 'two', 2"), Rows{"1"});
    // The second result has two columns where the first had one, and fetching moves on to it
    // without another request.
    EXPECT_EQ(FetchRows(db), Rows{"two|2"});
    EXPECT_EQ(Outcome(db), "3");
}

TEST(PostgresResults, AnErrorBetweenRowsIsNotTakenForTheirEnd) {
    RealDb db(Backend::Postgres);
    // The divisor is 5000 - n, so the last row divides by zero, after rows that are good.
    RunSql(db, "select 1 / (5000 - n) from generate_series(1, 5000) n");
    int rows = 0;
    for (DbCursor cursor(db); cursor.Fetch();) ++rows;
    EXPECT_GT(rows, 0) << "rows stream";
    EXPECT_NE(db.Message().find("division by zero"), std::string::npos) << Outcome(db);
}

}  // namespace
}  // namespace vq::test
