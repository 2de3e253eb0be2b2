// What reaches the bridge for plain and bound statements.

#include "tests/adonet/command/scripted_results.h"

namespace vq::test {
namespace {

using enum HostColumnType;

TEST(Statements, TheStartOfTheTextDecidesTheKind) {
    const std::pair<std::string, int> kCases[] = {
        {"SELECT 1", 2},    {"Update t", 0},       {"delete t", 0}, {"insert t", 0},    {"create t", 0},
        {"alter t", 0},     {"drop t", 0},         {"revoke t", 0}, {"grant t", 0},     {"dropped", 0},
        {"begin x end", 6}, {"DECLARE @x int", 6}, {"exec p", 3},   {"with x as t", 2}, {"/**/update t", 2},
    };
    ScriptedDb db(kSqlServer);
    for (const auto& [text, kind] : kCases) {
        // The blanks put in front of the text must be gone from the logged call as well, so they
        // are stripped from what is sent and not just skipped while the kind is chosen.
        RunSql(db, " \t\r\n" + text);
        EXPECT_EQ(db.bridge.TakeLog(), Log{"Execute('" + text + "', " + std::to_string(kind) + ", 1)"});
    }
}

// The same select goes out under two kinds. Prepare followed by Describe sends kind 4, which opens
// no reader. With argumentA set to 1 it goes out as kind 2, and Cancel then has a reader to close.
TEST(Statements, APreparedSelectIsOnlyDescribedUnlessTheRuntimeBinds) {
    ScriptedDb db(kSqlServer);
    db.bridge.Answer(Slot::Execute, {1, Row({ResultColumn(ProviderCode::Int32)})});
    db.Send(FunctionCode::Prepare, "select a from t");
    db.Send(FunctionCode::Describe);
    EXPECT_EQ(db.bridge.TakeLog(), Log{"Execute('select a from t', 4, 1)"}) << "there is no reader to close";

    // This has to be set before the second Prepare, since it is what turns kind 4 into kind 2 for
    // an unchanged text.
    db.Request().argumentA = 1;
    db.bridge.Answer(Slot::Execute, {1, Row({ResultColumn(ProviderCode::Int32)})});
    db.Send(FunctionCode::Prepare, "select a from t");
    db.Send(FunctionCode::Execute);
    db.Send(FunctionCode::Cancel);
    EXPECT_EQ(db.bridge.TakeLog(), (Log{"Execute('select a from t', 2, 1)", "CloseReader()"}));
}

// Calls and blocks report success here although nothing is sent for them, so a caller can't tell
// from the return code that the text was left out.
TEST(Statements, ImmediateExecutionLeavesOutCallsAndBlocks) {
    ScriptedDb db(kSqlServer);
    for (const char* text : {"exec p", "begin x end", "declare @x int", "set rowcount 5"})
        EXPECT_EQ(db.Send(FunctionCode::ExecuteImmediate, text), ReturnCode::Success);
    // Four statements went in and a single call comes out. The set statement has kind 5, a number
    // that none of the kinds in the first test uses.
    EXPECT_EQ(db.bridge.TakeLog(), Log{"Execute('set rowcount 5', 5, 1)"});
}

// The mark depends on who runs the block: the transaction that opened the connection keeps 0, and
// the one that joined it gets 6, the same number that a block has as its kind.
TEST(Statements, ABlockOnASharedConnectionIsMarked) {
    ScriptedDb first(kSqlServer);
    DbTransaction second;
    second.ShareConnectionOf(first);
    RunSql(first, "begin x end");
    RunSql(second, "begin x end");
    EXPECT_EQ(+first.Request().sharedExecuteMark, 0U);
    EXPECT_EQ(+second.Request().sharedExecuteMark, 6U);
}

// The second count wins when ReCheckRows is on, the server is one of the first two listed and the
// statement is an update or a delete. A text such as "5" is converted to a number. An empty
// recount, a drop, a missing option or Oracle leaves the count of the first call.
TEST(Statements, SomeServersAreAskedAgainForTheRowCount) {
    const struct {
        ScriptedServer server;
        const char* dbParm;
        const char* sql;
        Variant recount;
        std::int32_t expected;
    } kCases[] = {
        {kSqlServer, "ReCheckRows=1", "update t", u"5", 5},
        {kOrv, "ReCheckRows=1", "delete t", 6, 6},
        {kSqlServer, "ReCheckRows=1", "insert t", {}, 9},
        {kSqlServer, "ReCheckRows=1", "drop t", 5, 9},
        {kSqlServer, "", "update t", 5, 9},
        {kOracle, "ReCheckRows=1", "update t", 5, 9},
    };
    for (const auto& [server, dbParm, sql, recount, expected] : kCases) {
        ScriptedDb db(server, dbParm);
        // Execute reports 9 and the scalar query something else, so the number that GetRowCount
        // returns shows which of the two answers was used.
        db.bridge.Answer(Slot::Execute, {9});
        db.bridge.Answer(Slot::ExecuteScalar, {recount});
        RunSql(db, sql);
        EXPECT_EQ(db.Ask(FunctionCode::GetRowCount), expected) << server.providerNamespace << ": " << sql;
    }
}

// Each expected text is a provider code followed by the value as the bridge gets it. Decimals,
// money and 64-bit integers travel as text, while smaller integers and floating-point values keep
// a numeric type. Date parts lose their leading zeros except in the year, so 0987-01-05 becomes
// 0987-1-5. A host type without an entry goes as text under code 1, and a null keeps its type's
// code with an empty value.
TEST(BoundStatements, EachHostTypeHasItsCodeAndItsForm) {
    const std::pair<DbArgument, std::string> kCases[] = {
        {{Char, "a"}, "1, 'a'"},
        {{VarChar, ""}, "1, ''"},
        {{LongText, "a"}, "6, 'a'"},
        {{Double, "1.5"}, "13, double(1.5)"},
        {{Float, "0.25"}, "12, float(0.25)"},
        {{Decimal, "-12.50"}, "8, '-12.50'"},
        {{Money, "3.10"}, "9, '3.10'"},
        {{Int32, "-7"}, "14, -7"},
        {{Long, "8"}, "14, 8"},
        {{Int16, "-9"}, "16, int16(-9)"},
        {{Boolean, "1"}, "5, int16(1)"},
        {{TinyInt, "255"}, "19, uint8(255)"},
        {{UInt16, "65535"}, "17, uint16(65535)"},
        {{UInt32, "4294967295"}, "15, uint32(4294967295)"},
        {{Int64, "-9223372036854775808"}, "20, '-9223372036854775808'"},
        {{UInt64, "18446744073709551615"}, "21, '18446744073709551615'"},
        {{Date, "0987-01-05"}, "23, '0987-1-5'"},
        {{Time, "10:02:03"}, "24, '10:2:3.000000'"},
        {{DateTime, "2024-01-05 10:02:03.000007"}, "25, '2024-1-5 10:2:3.000007'"},
        {{Blob, "00ff"}, "27, 0x00ff"},
        {{RowVersion, "0x01"}, "202, '0x01'"},
        {{HostColumnType{24}, "other"}, "1, 'other'"},
        {{Int32, std::nullopt}, "14, empty"},
    };
    ScriptedDb db(kSqlServer);
    for (const auto& [argument, pair] : kCases) {
        RunSql(db, "insert ?", {argument});
        EXPECT_EQ(db.bridge.TakeLog(), Log{"ExecuteWithValues('insert ?', [" + pair + "], 0)"});
    }
}

// Runs one bound insert and returns the codes without the values. It takes the first recorded
// call, so it relies on a new ScriptedDb starting with no calls from its own connect.
std::vector<std::int32_t> AnnouncedCodes(const ScriptedServer& server, std::string_view dbParm,
                                         const std::vector<DbArgument>& arguments) {
    ScriptedDb db(server, dbParm);
    RunSql(db, "insert", arguments);
    // Codes and values alternate in one flat array, [code, value, code, value], which is why the
    // loop steps by two.
    const SafeArrayView pairs = db.bridge.Calls().at(0).arguments.at(1).Array();
    std::vector<std::int32_t> codes;
    for (std::size_t i = 0; i < pairs.Size(); i += 2)
        codes.push_back(pairs.At(i)->To<std::int32_t>().value());
    return codes;
}

// NCharBind moves the three text types from 1, 1, 6 to other codes on some providers. For OLE DB
// the namespace isn't enough to decide: it changes the codes for SQL Server and leaves them alone
// for the other server kind.
TEST(BoundStatements, TheCodeOfATextDependsOnTheProvider) {
    using Codes = std::vector<std::int32_t>;
    const std::vector<DbArgument> kinds = {{Char, "a"}, {VarChar, "a"}, {LongText, "a"}};
    EXPECT_EQ(AnnouncedCodes(kSqlServer, "NCharBind=1", kinds), (Codes{3, 4, 7}));
    EXPECT_EQ(AnnouncedCodes(kOleDbSqlServer, "NCharBind=1", kinds), (Codes{3, 4, 7}));
    EXPECT_EQ(AnnouncedCodes(kOrv, "NCharBind=1", kinds), (Codes{205, 206, 7}));
    EXPECT_EQ(AnnouncedCodes({"System.Data.OleDb", ServerKind::SqlPellora}, "NCharBind=1", kinds),
              (Codes{1, 1, 6}));
    EXPECT_EQ(AnnouncedCodes(kGeneric, "NCharBind=1", kinds), (Codes{1, 1, 6}));

    // On Oracle the length of the value picks the code, with the edges at 2000 and 4000: a null
    // and 2000 characters give 2, 2001 and 4000 give 1, and 4001 gives 6. NCharBind shifts these
    // to 3, 4 and 7 at the same edges.
    std::vector<DbArgument> lengths = {{VarChar, std::nullopt}};
    for (const std::size_t length : {2000, 2001, 4000, 4001})
        lengths.push_back({VarChar, std::string(length, 'x')});
    EXPECT_EQ(AnnouncedCodes(kOracle, "", lengths), (Codes{2, 2, 1, 1, 6}));
    EXPECT_EQ(AnnouncedCodes(kOracle, "NCharBind=1", lengths), (Codes{3, 3, 4, 4, 7}));
}

TEST(BoundStatements, TheKeptTextIsACopyAndTravelsOnce) {
    ScriptedDb db(kSqlServer);
    char16_t* const text = db.Keep("update t set a = ?");
    db.Request().sqlText = text;
    db.Send(FunctionCode::SetCommandText);
    // Overwrites the caller's buffer after the text was set. The first rerun must still send
    // "update", which it can do only from a copy.
    text[0] = u'X';

    const ArgumentBlock arguments(db.GetPool(), {{Int32, "1"}});
    // The first run hands over the text and the second passes null in its place, so the bridge is
    // expected to go on with the statement it already has.
    db.Rerun(arguments);
    db.Rerun(arguments);
    EXPECT_EQ(db.bridge.TakeLog(), (Log{"ExecuteWithValues('update t set a = ?', [14, 1], 0)",
                                        "ExecuteWithValues(null, [14, 1], 0)"}));
}

// Both refusals happen before the bridge is called, as the empty log at the end shows: first a
// statement with no arguments, then one whose argument has lost its buffer.
TEST(BoundStatements, NothingRunsWithoutValuesOrWithOneThatCannotBeRead) {
    ScriptedDb db(kSqlServer);
    db.Execute("delete from t where a = ?", {});
    EXPECT_EQ(Outcome(db), "999 A bound statement needs at least one argument.");

    const ArgumentBlock arguments(db.GetPool(), {{Int32, "1"}});
    // The buffer goes back to its pool before the pointer is cleared, because clearing alone would
    // lose the last pointer to it.
    db.GetPool().Free(arguments[0].value);
    arguments[0].value = nullptr;
    db.Send(FunctionCode::SetCommandText, "update t set a = ?");
    db.Rerun(arguments);
    EXPECT_EQ(Outcome(db), "999 A column or an argument has no buffer for its value.");
    EXPECT_EQ(db.bridge.TakeLog(), Log{});
}

// A refused statement also discards the one before it. Otherwise the rerun would send the value 2
// to the earlier delete and remove the wrong rows.
TEST(BoundStatements, ValuesNeverGoToTheStatementBeforeARefusedOne) {
    ScriptedDb db(kSqlServer);
    RunSql(db, "delete from t where a = ?", {{Int32, "1"}});
    db.Execute("insert into t values (?)", {});
    db.Rerun(ArgumentBlock(db.GetPool(), {{Int32, "2"}}));
    EXPECT_EQ(Outcome(db), "999 There is no bound statement to run again.");
    // The one call is the first delete. Neither the refused insert nor the rerun reached the
    // bridge.
    EXPECT_EQ(db.bridge.Calls().size(), 1U);
}

// The host supplies the column, the table and the text from "from" onwards, and the full
// statements are built from these. Oracle adds ROWID and keeps the WHERE in the select passed to
// UpdateBlob, where the others drop it. The parameter marker is @Parm, :1 or ?.
TEST(Blobs, TheStatementsDependOnTheProvider) {
    const std::pair<ScriptedServer, Log> kCases[] = {
        {kSqlServer,
         {"SelectBlob('select pic from t WHERE(id = 1)')",
          "UpdateBlob('select pic from t', 'update t set pic = @Parm WHERE(id = 1)', null)"}},
        {kOracle,
         {"SelectBlob('select pic, ROWID from t WHERE(id = 1)')",
          "UpdateBlob('select pic, ROWID from t WHERE(id = 1)', 'update t set pic = :1 WHERE(id = 1)', "
          "null)"}},
        {kDb2,
         {"SelectBlob('select pic from t WHERE(id = 1)')",
          "UpdateBlob('select pic from t', 'update t set pic = ? WHERE(id = 1)', null)"}},
    };
    for (const auto& [server, expected] : kCases) {
        ScriptedDb db(server);
        // A blob without content reaches the bridge as null, the last argument of each expected
        // UpdateBlob.
        HostBlob empty{};
        db.Request().argument = &empty;
        db.Request().textArgument1 = db.Keep("pic");
        db.Request().textArgument2 = db.Keep("t");
        db.Send(FunctionCode::SelectBlob, "from t WHERE(id = 1)");
        // No text is given here, so the WHERE in the update comes from the clause that was sent
        // with SelectBlob.
        db.Send(FunctionCode::UpdateBlob);
        EXPECT_EQ(db.bridge.TakeLog(), expected);
    }
}

}  // namespace
}  // namespace vq::test
