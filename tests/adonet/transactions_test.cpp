// Beginning and ending transactions, and several of them on one connection.

#include "tests/support/db_fixtures.h"

namespace vq::test {
namespace {

using Code = FunctionCode;
using Log = ScriptedBridge::Log;

// Return codes are ignored, so a failing request does not stop the ones after it. Taking the log
// empties it, and each expectation sees only its own calls.
Log CallsFor(ScriptedDb& db, std::initializer_list<Code> codes) {
    for (const Code code : codes) db.Send(code);
    return db.bridge.TakeLog();
}

TEST(Transactions, ReachTheBridgeOnlyWhenTheyChangeSomething) {
    ScriptedDb db(kSqlServer);
    EXPECT_EQ(CallsFor(db, {Code::Commit, Code::Rollback}), Log{});
    // The bridge gets 0 to begin, 1 to commit and 2 to roll back. The second begin finds a
    // transaction open and the rollback finds none, so neither is passed on.
    EXPECT_EQ(CallsFor(db, {Code::BeginTransaction, Code::BeginTransaction, Code::Commit, Code::Rollback}),
              (Log{"Transaction(0)", "Transaction(1)"}));
    EXPECT_EQ(CallsFor(db, {Code::BeginTransaction, Code::Rollback, Code::Commit}),
              (Log{"Transaction(0)", "Transaction(2)"}));
}

TEST(Transactions, AreNotOpenAfterAFailedBeginOrCommit) {
    ScriptedDb db(kSqlServer);
    // The scripted failure is used up by the first begin. The commit then has nothing to end, and
    // the second begin goes through, which is why the next commit reaches the bridge.
    db.bridge.Fail(Slot::Transaction, 7, u"Cannot begin");
    EXPECT_EQ(CallsFor(db, {Code::BeginTransaction, Code::Commit, Code::BeginTransaction}),
              (Log{"Transaction(0)", "Transaction(0)"}));

    db.bridge.Fail(Slot::Transaction, 8, u"Cannot commit");
    EXPECT_EQ(CallsFor(db, {Code::Commit}), Log{"Transaction(1)"});
    EXPECT_EQ(Outcome(db), "8 Cannot commit");
    // A failed commit still counts as the end of the transaction, so no Transaction(2) follows.
    EXPECT_EQ(CallsFor(db, {Code::Rollback}), Log{});
}

TEST(Transactions, AreLeftToAServerWithoutThemAndToAnotherComponent) {
    for (const auto& [server, dbParm] : {std::pair{kOdbcEscape, ""}, {kSqlServer, "ShareID=3"}}) {
        ScriptedDb db(server, dbParm);
        EXPECT_EQ(CallsFor(db, {Code::BeginTransaction, Code::Commit}), Log{});
    }
}

TEST(Transactions, EndAStatementThatRanAtPrepareAndACommitKeepsItsCount) {
    ScriptedDb db(kSqlServer);
    db.Request().argumentA = 1;
    // The statement has already run at Prepare with 4 rows. A commit keeps that count, and a
    // rollback resets it to 0. Neither is logged, as no transaction was begun.
    for (const auto& [end, rowCount] : {std::pair{Code::Commit, 4}, {Code::Rollback, 0}}) {
        db.bridge.Answer(Slot::Execute, {4});
        db.Send(Code::Prepare, "delete from t");
        db.Send(end);
        EXPECT_EQ(db.Ask(Code::GetRowCount), rowCount);
        // Only the new statement may run now. Had the prepared one survived, the log would show it
        // or miss this one.
        db.Execute("delete from u");
        EXPECT_EQ(db.bridge.TakeLog(),
                  (Log{"Execute('delete from t', 0, 1)", "Execute('delete from u', 0, 1)"}));
    }
}

TEST(SharedTransactions, TakeTurnsOnTheBridge) {
    ScriptedDb first(kSqlServer, "DisableBind=0");
    DbTransaction second;
    DbTransaction third;
    second.ShareConnectionOf(first);
    // Sharing with the second, which shares itself, puts the third on the first's connection as
    // transaction 2.
    third.ShareConnectionOf(second);
    EXPECT_EQ(third.Ask(Code::BindMode), 3);
    EXPECT_EQ(third.Ask(Code::TypeCount), 39);
    second.Execute("delete from b");
    second.Send(Code::Disconnect);
    first.Execute("delete from a");
    third.Send(Code::Disconnect);
    first.Send(Code::Disconnect);
    // A switch is sent only if another transaction is active. The second needs
    // SetActiveTransaction(1, 0) because the third was added last, but its EndTransaction(1) needs
    // no further switch. After that the first runs without one. The connection is closed only when
    // the first, the last one left, disconnects.
    EXPECT_EQ(first.bridge.TakeLog(),
              (Log{"SetActiveTransaction(1, 1)", "SetActiveTransaction(2, 1)", "SetActiveTransaction(1, 0)",
                   "Execute('delete from b', 0, 1)", "EndTransaction(1)", "Execute('delete from a', 0, 1)",
                   "SetActiveTransaction(2, 0)", "EndTransaction(2)", "Disconnect()"}));
    EXPECT_EQ(first.bridge.References(), 0U);
}

TEST(SharedTransactions, RunNothingWhenTheSwitchFails) {
    ScriptedDb first(kSqlServer);
    DbTransaction second;
    second.ShareConnectionOf(first);
    // Drops the call that added the second transaction, which is now the active one, so the first
    // has to switch back.
    first.bridge.TakeLog();

    first.bridge.Fail(Slot::SetActiveTransaction, 6, u"Busy");
    first.Execute("delete from a");
    EXPECT_EQ(Outcome(first), "6 Busy");
    // The failed switch must not count as done: it is tried again, and only then does a statement
    // run. "delete from a" never reaches the bridge.
    first.Execute("delete from b");
    EXPECT_EQ(first.bridge.TakeLog(), (Log{"SetActiveTransaction(0, 0)", "SetActiveTransaction(0, 0)",
                                           "Execute('delete from b', 0, 1)"}));
}

TEST(SharedTransactions, FailSafelyOnceTheFirstHasDisconnected) {
    ScriptedDb first(kSqlServer);
    DbTransaction second;
    second.ShareConnectionOf(first);
    first.bridge.Answer(Slot::Execute, {1});
    // Leaves the second with a statement behind it when the connection goes away.
    second.Execute("select a from t");
    first.Send(Code::Disconnect);

    second.Execute("delete from t");
    EXPECT_EQ(Outcome(second), "999 The connection that this transaction shares has been disconnected.");
    EXPECT_EQ(second.Request().sqlCode, SqlCode::Error);
    // Disconnecting must still succeed, but without EndTransaction, as there is no connection left
    // to send it on.
    EXPECT_EQ(second.Send(Code::Disconnect), ReturnCode::Success);
    EXPECT_EQ(first.bridge.CallsTo(Slot::EndTransaction).size(), 0U);
    EXPECT_EQ(first.bridge.References(), 0U);
}

TEST(SharedTransactions, TakeThePlaceOfARequestsOwnConnection) {
    ScriptedDb first(kSqlServer);
    DbTransaction second;
    second.Connect("Namespace='System.Data.SqlClient',DataSource='other'");
    first.bridge.TakeLog();

    second.Request().argument = &first.Request();
    EXPECT_EQ(second.Send(Code::OpenSharedTransaction), ReturnCode::Success);
    // The request's own connection is closed before it joins the other one, so it is not left open
    // without an owner.
    EXPECT_EQ(first.bridge.TakeLog(), (Log{"Disconnect()", "SetActiveTransaction(1, 1)"}));
    EXPECT_EQ(+second.Request().connected, 1);
    EXPECT_EQ(second.Ask(Code::IsSqlServer), 1);
}

TEST(SharedTransactions, NeverGoBackToTheLastStatementOfTheFirst) {
    ScriptedDb first(kSqlServer, "FailoverPartner='b'");
    {
        // The text lives only in this block. Going back to it later through the first request
        // would read freed memory.
        std::u16string text = u"delete from a_table";
        first.Request().sqlText = text.data();
        first.Send(Code::ExecuteNotified);
    }
    first.bridge.TakeLog();

    DbTransaction second;
    // Copying the connection alone does not make a shared transaction. The statement is refused,
    // and sharing properly afterwards still works, with no statement of either request in the log.
    second.Request().connection = first.Request().connection;
    second.Execute("delete from b");
    EXPECT_EQ(Outcome(second), "999 Velloq ADO Internal Error. Extension block is not allocated.");
    EXPECT_EQ(second.ShareConnectionOf(first), ReturnCode::Success);
    EXPECT_EQ(first.bridge.TakeLog(), Log{"SetActiveTransaction(1, 1)"});
}

TEST(SharedTransactions, NeedAFirstThatIsOnAnotherConnection) {
    ScriptedDb first(kSqlServer);
    DbTransaction second;
    DbTransaction unconnected;
    second.Request().connection = first.Request().connection;
    second.Request().argument = &unconnected.Request();
    second.Send(Code::OpenSharedTransaction);
    EXPECT_EQ(Outcome(second), "999 Velloq ADO Internal Error. Extension block is not allocated.");
    // The failed request must not keep the connection it was given, or it would seem to be
    // connected.
    EXPECT_FALSE(second.Request().connection);

    first.ShareConnectionOf(first);
    EXPECT_EQ(Outcome(first), "999 The transaction is already on that connection.");
    // Refusing to share with itself leaves the first's own connection in working order.
    EXPECT_EQ(first.Execute("delete from t"), ReturnCode::Success);
}

}  // namespace
}  // namespace vq::test
