// What the statement requests decide before and after the command does its work.

#include "platform/text.h"
#include "sdk/provider_code.h"
#include "tests/support/db_fixtures.h"

namespace vq::test {
namespace {

using Code = FunctionCode;
using Log = ScriptedBridge::Log;

// Blanks, tabs and line ends alone count as no text for each code in the list. The refusal comes
// before the bridge is used, so the log stays empty even after nine requests.
TEST(StatementRequests, RefuseAnEmptyText) {
    ScriptedDb db(kSqlServer);
    for (const Code code :
         {Code::Execute, Code::ExecuteAlias26, Code::ExecuteNotified, Code::ExecuteAlias102, Code::Prepare,
          Code::ExecuteImmediate, Code::SetCommandText, Code::ExecuteBound, Code::ExecuteProcedure}) {
        db.Send(code, " \t\r\n");
        EXPECT_EQ(Outcome(db), "999 Empty command string") << static_cast<int>(code);
    }
    EXPECT_EQ(db.bridge.TakeLog(), Log{});
}

TEST(StatementRequests, RunAStatementOnceThatRanAtPrepare) {
    ScriptedDb db(kSqlServer);
    db.bridge.Answer(Slot::Execute, {3});
    db.Request().argumentA = 1;
    // Preparing and then executing reaches the bridge once in total, with the leading line end and
    // blank trimmed off. The row count of 3 from that run outlives ResetCommand.
    db.Send(Code::Prepare, "\n delete from t");
    db.Send(Code::Execute);
    db.Send(Code::ResetCommand);
    EXPECT_EQ(db.Ask(Code::GetRowCount), 3);
    EXPECT_EQ(db.bridge.TakeLog(), Log{"Execute('delete from t', 0, 1)"});

    // The run made while preparing stands in for one Execute, so a further Execute sends the
    // statement again.
    db.Send(Code::Execute);
    EXPECT_EQ(db.bridge.TakeLog(), Log{"Execute('delete from t', 0, 1)"});
}

TEST(StatementRequests, SendNothingImmediatelyThroughTheOracleProvider) {
    ScriptedDb db(kOracle);
    // The request reports success although nothing reached the bridge, so its return code does not
    // tell the caller that the delete was skipped.
    EXPECT_EQ(db.Send(Code::ExecuteImmediate, "delete from t"), ReturnCode::Success);
    EXPECT_EQ(db.bridge.TakeLog(), Log{});
}

TEST(StatementRequests, CancelClosesTheReader) {
    ScriptedDb db(kSqlServer);
    db.bridge.Answer(Slot::Execute, {2});
    db.Execute("select a, b from t");
    EXPECT_EQ(db.Ask(Code::GetResultColumnCount), 2);
    db.Send(Code::Cancel);
    EXPECT_EQ(db.Ask(Code::GetResultColumnCount), 0);
    EXPECT_EQ(db.bridge.TakeLog().back(), "CloseReader()");
}

TEST(StatementRequests, TellAManagedHostTheNumberOfOutputs) {
    ScriptedDb db(kSqlServer);
    db.Request().managedHost = 1;
    // The procedure's own result has one column. Its two outputs, @rc and @a, follow as a second
    // result set, which is why NextResultSet succeeds once and the column count is then 2.
    db.bridge.Answer(Slot::ExecuteProcedure, {Row({ProviderCode::Int32, 4, ProviderCode::Int32, 4}), 1});
    db.Execute("exec @rc = p @a = 1 out");

    EXPECT_EQ(db.Send(Code::NextResultSet), ReturnCode::Success);
    EXPECT_EQ(+db.Request().argumentC, 2);
    // Cleared so that the next check proves that GetResultColumnCount reports the number of
    // outputs by itself.
    db.Request().argumentC = 0;
    EXPECT_EQ(db.Ask(Code::GetResultColumnCount), 2);
    EXPECT_EQ(+db.Request().argumentC, 2);
    EXPECT_EQ(db.Send(Code::NextResultSet), ReturnCode::NoMoreResults);
}

TEST(ProcedureForRows, LosesOnlyADefaultGroupNumber) {
    // A dropped number turns into blanks of the same length: ";0" before " 5" leaves three blanks.
    // In "p;2;2" the first number stays and the repeated one is blanked. Text inside brackets or
    // quotes, or after an argument, is left as it is, and ";10" is not taken for ";1" with a 0
    // behind it.
    const std::pair<const char*, const char*> cases[] = {
        {"p;1", "p  "},
        {"execute dbo.p;0 5", "execute dbo.p   5"},
        {"exec @rc = [my;1 p];1 5", "exec @rc = [my;1 p]   5"},
        {"exec p;1;1 5", "exec p     5"},
        {"exec p;2;2", "exec p;2  "},
        {"exec p;2", "exec p;2"},
        {"exec p;10", "exec p;10"},
        {"exec p 'a;1;b'", "exec p 'a;1;b'"},
        {"exec p @a = 5;1", "exec p @a = 5;1"},
    };
    ScriptedDb db(kSqlServer);
    for (const auto& [call, sent] : cases) {
        db.Send(Code::ExecuteProcedure, call);
        EXPECT_EQ(db.bridge.Calls().back().arguments.at(0), Variant(platform::Utf8ToUtf16(sent)));
    }
}

TEST(ProcedureForRows, MustProduceAResult) {
    ScriptedDb db(kInformix);
    db.Request().argumentA = 1;
    db.Send(Code::ExecuteProcedure, "exec p;1");
    EXPECT_EQ(Outcome(db), "999 Requested result set not found.");
    // When the call itself fails, the server's own error is reported in place of the missing
    // result set.
    db.bridge.Fail(Slot::Execute, 674, u"No such routine");
    db.Send(Code::ExecuteProcedure, "exec q");
    EXPECT_EQ(Outcome(db), "674 No such routine");
    EXPECT_EQ(db.bridge.TakeLog().back(), "Execute('execute procedure q()', 3, 1)");
}

TEST(ProcedureForRows, DropsItsOutputsAndCountsAsExecuted) {
    ScriptedDb db(kDb2);
    db.bridge.Answer(Slot::ExecuteProcedure, {Row({ProviderCode::Int32, 4}), 2});
    EXPECT_EQ(db.Send(Code::ExecuteProcedure, "exec p;1 a = 5 out"), ReturnCode::Success);
    EXPECT_EQ(+db.Request().countArgument, 0);
    // The earlier request already ran the procedure, so this Execute adds no bridge call and the
    // two result columns are still there.
    db.Send(Code::Execute);
    EXPECT_EQ(db.Ask(Code::GetResultColumnCount), 2);
    EXPECT_EQ(db.bridge.TakeLog(), Log{"ExecuteProcedure('P', ['a', 1, '5'], 0)"});
}

}  // namespace
}  // namespace vq::test
