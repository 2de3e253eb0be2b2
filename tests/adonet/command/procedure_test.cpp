// Procedure calls written as texts, over a scripted bridge.

#include "platform/text.h"
#include "sdk/db_schema_records.h"
#include "tests/adonet/command/scripted_results.h"

namespace vq::test {
namespace {

using Code = ProviderCode;
using enum HostColumnType;

constexpr char kInvalid[] = "999 Invalid executing procedure syntax.";
// Stands for an Execute call that carries the statement exactly as it was written.
constexpr char kUnchanged[] = "unchanged";

// What the bridge was asked to do, or the outcome of a call that never reached it.
std::string Sent(ScriptedDb& db, const std::string& text) {
    // An empty log means that the call was refused before the bridge was asked, so the outcome
    // holds the reason. Otherwise the first entry alone is compared, whatever the bridge was asked
    // afterwards.
    const Log log = db.bridge.TakeLog();
    if (log.empty()) return Outcome(db);
    return log.front() == "Execute('" + text + "', 3, 1)" ? kUnchanged : log.front();
}

struct CallCase {
    std::string text;
    std::string expected;
};

void ExpectCalls(const ScriptedServer& server, std::string_view dbParm,
                 std::initializer_list<CallCase> cases) {
    // The cases share one connection, so a refused call must not disturb the one after it.
    ScriptedDb db(server, dbParm);
    for (const auto& [text, expected] : cases) {
        db.Execute(text);
        EXPECT_EQ(Sent(db, text), expected) << text;
    }
}

// The text goes through as it is until a return variable or an output argument makes the call one
// for ExecuteProcedure. OUT inside quotes and a name such as @outer do not count as outputs. A
// name of four parts stays a text even with a return variable.
TEST(ProcedureCalls, SqlServerGetsTheTextUnlessThereAreOutputs) {
    // The list holds name, direction and value for each argument, where 2 is the return value, 1
    // an output and 0 an input. A bare null is sent as empty but a quoted one as text, and 'x''y'
    // arrives as x'y. A procedure without an owner gets one in front. Once the call is taken apart
    // its arguments must be named, so "exec @rc = p 5" is refused.
    ExpectCalls(
        kSqlServer, "",
        {
            {"exec p", kUnchanged},
            {"EXEC p 1, 2", kUnchanged},
            {"exec p @a = 'way OUT, far'", kUnchanged},
            {"exec p @a = 1, @outer = 2", kUnchanged},
            {"exec @rc = a.b.c.d", kUnchanged},
            {"EXEC @rc = dbo.p @a = 1, @b = 'x''y' OUTPUT",
             "ExecuteProcedure('dbo.p', ['RETURN_VALUE', 2, empty, '@a', 0, '1', '@b', 1, 'x'y'], 1)"},
            {"execute\tp;2\n@a=null out,@b='null' in , @c={d '2024-01-05'}",
             "ExecuteProcedure('ann.p;2', ['@a', 1, empty, '@b', 0, 'null', '@c', 0, '2024-01-05'], 1)"},
            {"exec rc=p", "ExecuteProcedure('ann.p', ['RETURN_VALUE', 2, empty], 1)"},
            {"EXEC p 1, 2 OUT", kInvalid},
            {"exec @rc = p 5", kInvalid},
            {"exec @rc = p @a = 1,", kInvalid},
            {"exec @rc = p @a = 1 sideways", kInvalid},
            {"exec @rc = p @a = 1)", kInvalid},
            {"exec @rc = p @a = 'open", kInvalid},
            {"exec @rc = p @a = {fn now()}, @b = 'x'", kInvalid},
            {"exec @rc = p " + std::string(130, 'n') + " = 1", kInvalid},
            {"exec @rc = " + std::string(252, 'p'), kInvalid},
            {"exec @rc =", kInvalid},
            {"EXEC p(1, 'x')", kInvalid},
            {"executed p", kInvalid},
        });
}

TEST(ProcedureCalls, WithBindingOnSqlServerStillGetsWhatCannotBeParsed) {
    // With binding on, a call is taken apart even without outputs. Arguments by position cannot be
    // named, so those calls fall back to the plain text instead of failing. The default owner is
    // put in front, the delimiters around the name are dropped, and a call without arguments sends
    // null for the list.
    ExpectCalls(kSqlServer, "DisableBind=0,DefaultProcOwner='sales',DelimitIdentifier=1",
                {
                    {"exec \"p\"", "ExecuteProcedure('sales.p', null, 1)"},
                    {"exec p @a = 1", "ExecuteProcedure('sales.p', ['@a', 0, '1'], 1)"},
                    {"exec p 1, 2", kUnchanged},
                    {"exec p 5", kUnchanged},
                });
    // Through this provider the argument loses its at sign: @a is sent as a.
    ExpectCalls(kOleDbSqlServer, "", {{"exec a.p @a = 1 out", "ExecuteProcedure('a.p', ['a', 1, '1'], 1)"}});
}

TEST(ProcedureCalls, OracleTakesParenthesisedLists) {
    // The name is sent in capitals, without an owner or the number after the semicolon. Arguments
    // in parentheses have direction 100, and those given by position have an empty name. Quoted
    // text is left alone, so 'x=>' is a value and not a name with its arrow. Of to_date the first
    // argument is sent. A position after a name is refused, and so is a return variable.
    ExpectCalls(
        kOracle, "",
        {
            {"exec p;2", "ExecuteProcedure('P', null, 1)"},
            {"exec p(1, 'x=>')", "ExecuteProcedure('P', [empty, 100, '1', empty, 100, 'x=>'], 1)"},
            {"exec p(a=>1, b => null )", "ExecuteProcedure('P', ['a', 100, '1', 'b', 100, empty], 1)"},
            {"exec p (to_date('2024-01-05', 'YYYY-MM-DD'), 2)",
             "ExecuteProcedure('P', [empty, 100, '2024-01-05', empty, 100, '2'], 1)"},
            {"exec p @a = 1", "ExecuteProcedure('P', ['a', 0, '1'], 1)"},
            {"exec p(a => 1, 2)", kInvalid},
            {"exec p(1 out)", kInvalid},
            {"exec p(1) more", kInvalid},
            {"exec rc = p(1)", kInvalid},
            {"exec p 5", kInvalid},
        });
}

TEST(ProcedureCalls, InformixHasItsOwnWording) {
    // The call stays a statement but is reworded, and a call without arguments gets the empty
    // parentheses.
    ExpectCalls(kInformix, "",
                {
                    {"EXEC p", "Execute('execute procedure p()', 3, 1)"},
                    {"EXECUTE p(1)", "Execute('execute procedure p(1)', 3, 1)"},
                    {"EXEC a.b.c.d", kInvalid},
                });
}

TEST(ProcedureCalls, ACallThatWasRefusedAtPrepareIsNotTakenForDone) {
    ScriptedDb db(kSqlServer);
    db.Request().argumentA = 1;
    EXPECT_EQ(db.Send(FunctionCode::Prepare, "exec @rc = p 5"), ReturnCode::Error);
    // Nothing was prepared, so success here would report a call that was never made.
    EXPECT_EQ(db.Send(FunctionCode::Execute), ReturnCode::Error);
}

TEST(BoundProcedureCalls, EachItemTakesOneValue) {
    // Bound values keep their type, so the number arrives as 7 and not as '7'. There are two
    // values for each text: a third question mark has none left and is refused by name, and a
    // single one leaves a value over and is refused too. A literal cannot stand among the question
    // marks. A name of 129 characters is over the limit, and the message quotes its first 128.
    const std::tuple<ScriptedServer, std::string, std::string> kCases[] = {
        {kOleDbSqlServer, "exec @rc = a.p @x = ? output, @y=? in",
         "ExecuteProcedure('a.p', ['RETURN_VALUE', int(2), empty, 'x', int(1), 7, 'y', int(0), empty], 0)"},
        {kOracle, "exec p(?, ?)", "ExecuteProcedure('P', [empty, int(100), 7, empty, int(100), empty], 0)"},
        {kOracle, "exec p( x => ? out, y=>?)",
         "ExecuteProcedure('P', ['x', int(1), 7, 'y', int(100), empty], 0)"},
        {kSqlServer, "exec p @x = 5, @y = ?", "999 Can not bind parameter @x."},
        {kSqlServer, "exec p @x = ?, @y = ?, @z = ?", "999 Can not bind parameter @z."},
        {kSqlServer, "exec p " + std::string(129, 'n'),
         "999 " + std::string(128, 'n') + " is more than 128 characters."},
        {kSqlServer, "exec p @x = ?", kInvalid},
        {kSqlServer, "exec p @x ?, @y = ?", kInvalid},
        {kSqlServer, "exec p @x = ?, @y = ?)", kInvalid},
        {kSqlServer, "exec p @x = ?, @y = ? out now", kInvalid},
        {kSqlServer, "exec a.b.c.d @x = ?, @y = ?", kInvalid},
        {kOracle, "exec p(x => ?, y = ?)", kInvalid},
    };
    for (const auto& [server, text, expected] : kCases) {
        // Each case names its own server, so it needs a connection of its own.
        ScriptedDb db(server);
        // The second value is null, which the log shows as empty.
        db.Execute(text, {{Int32, "7"}, {VarChar, std::nullopt}});
        EXPECT_EQ(Sent(db, text), expected) << text;
    }
}

// Name, provider code, host type and length of each.
Rows DescribedOutputs(DbTransaction& db) {
    db.Send(FunctionCode::Describe);
    Rows rows;
    for (const ColumnRecord& output : ListRange<ColumnRecord>(db.Request().describeList)) {
        rows.push_back(platform::Utf16ToUtf8(output.name) + " " + std::to_string(output.typeId) + " " +
                       std::to_string(output.hostType) + " " + std::to_string(output.length));
    }
    return rows;
}

TEST(ProcedureOutputs, AreDescribedFromTheTextOrElseByTheBridge) {
    {
        ScriptedDb db(kSqlServer);
        // The names come from the text here, so the bridge answers with pairs of code and size. A
        // text gets one character more than its size, 20 + 1 = 21, and one without a size gets
        // 64001. The number has length 80 whatever its size.
        db.bridge.Answer(Slot::ExecuteProcedure,
                         {Row({Code::Int32, 4, Code::NVarChar, 20, Code::RowId, {}})});
        RunSql(db, "exec @rc = p @a = 1, @b = '' out, @c = '' out");
        EXPECT_EQ(DescribedOutputs(db), (Rows{"RETURN_VALUE 14 5 80", "@b 4 2 21", "@c 212 2 64001"}));

        // A code without its size is half a pair, which is an error.
        db.bridge.Answer(Slot::ExecuteProcedure, {Row({Code::Int32})});
        db.Execute("exec @rc = p");
        EXPECT_EQ(Outcome(db), "999 Failed to get safearray element.");
    }
    ScriptedDb db(kOracle);
    // The text names no outputs, so the bridge sends the names as well, in groups of name, code
    // and size.
    db.bridge.Answer(Slot::ExecuteProcedure, {Row({u"TOTAL", Code::Decimal, 22, u"NOTE", Code::Char, 3})});
    RunSql(db, "exec p");
    EXPECT_EQ(DescribedOutputs(db), (Rows{"TOTAL 8 4 80", "NOTE 2 1 4"}));
}

TEST(ProcedureOutputs, FollowTheLastResultAndComeOnce) {
    for (const auto& [style, afterwards] :
         {std::pair(FetchStyle::DescribeList, "1"), std::pair(FetchStyle::Bindings, "3")}) {
        ScriptedDb db(kSqlServer);
        // The answer holds the outputs first, then a 1 and the columns of a result whose rows must
        // be read before the outputs.
        db.bridge.Answer(Slot::ExecuteProcedure,
                         {Row({Code::Int32, 4, Code::VarChar, 9}), 1, Row({ResultColumn(Code::Int32)})});
        db.bridge.Answer(Slot::FetchRow, {Row({1})});
        db.bridge.Answer(Slot::GetOutputValues, {Row({0, u"done"})});
        RunSql(db, "exec @rc = p @a = '' out");

        EXPECT_EQ(FetchRows(db, style), Rows{"1"});
        // Bindings move on by themselves when the rows end, whereas the describe list needs this
        // request. After that the outputs are fetched like one more row.
        if (style == FetchStyle::DescribeList) db.Send(FunctionCode::NextResultSet);
        EXPECT_EQ(FetchRows(db, style), Rows{"0|done"});
        EXPECT_EQ(Outcome(db), afterwards);
        const Log log = db.bridge.TakeLog();
        // Leaves out the procedure call itself. The rest is the same in both styles, and the
        // output values are asked for once.
        EXPECT_EQ(Log(log.begin() + 1, log.end()), (Log{"FetchRow([14], 0)", "FetchRow(null, 0)",
                                                        "NextResult()", "GetOutputValues([14, 1])"}));
    }
}

TEST(ProcedureOutputs, KeepTheirNumberWhenABlobIsReadBetweenTheRows) {
    ScriptedDb db(kSqlServer);
    db.bridge.Answer(Slot::ExecuteProcedure, {Row({Code::Int32, 4}), 1, Row({ResultColumn(Code::Int32)})});
    RunSql(db, "exec @rc = p");
    EXPECT_EQ(+db.Request().countArgument, 1);

    // The pool handle takes the place of the number of outputs in the same field. The outputs must
    // still be found afterwards, so that number has to be kept elsewhere too.
    db.Request().countArgument = reinterpret_cast<std::intptr_t>(db.GetPool().handle);
    db.Send(FunctionCode::SelectBlob, "from t");
    EXPECT_EQ(db.Send(FunctionCode::NextResultSet), ReturnCode::Success);
    EXPECT_EQ(db.Ask(FunctionCode::GetResultColumnCount), 1);
}

TEST(ProcedureOutputs, EightBytesAreARowVersionAndMissingValuesAnError) {
    ScriptedDb db(kSqlServer);
    db.bridge.Answer(Slot::ExecuteProcedure, {Row({Code::Binary, 8, Code::VarBinary, 9})});
    RunSql(db, "exec p @a = ? out, @b = ? out", {{Blob, std::nullopt}, {Blob, std::nullopt}});
    // The call has no rows, so the first fetch already asks for the outputs, and no values are
    // scripted for it.
    EXPECT_FALSE(DbCursor(db).Fetch());
    EXPECT_EQ(Outcome(db), "999 Failed to get procedure output parm values.");
    // The Binary of eight bytes is asked for with code 202, while the VarBinary of nine has 27.
    EXPECT_EQ(db.bridge.TakeLog().back(), "GetOutputValues([202, 27])");
}

}  // namespace
}  // namespace vq::test
