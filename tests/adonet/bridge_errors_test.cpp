// How the bridge's errors and warnings reach the runtime.

#include "platform/text.h"
#include "tests/support/db_fixtures.h"
#include "tests/support/notifications.h"

namespace vq::test {
namespace {

using Code = FunctionCode;
using Log = ScriptedBridge::Log;

// The server's code is passed on, even a negative one, but 0 becomes 999 so that an error cannot
// look like success. With `kOracle`, 1403 becomes 1 and the other codes tried become 999, while
// `kOleDbSqlServer` keeps 1403. An empty message gets a fixed text, and 2000 characters are cut to
// 1023.
TEST(BridgeErrors, BecomeTheReturnCodeAndTheMessage) {
    const struct {
        ScriptedServer server;
        std::int32_t serverCode;
        std::u16string message;
        std::string outcome;
    } cases[] = {
        {kSqlServer, 547, u"Violated", "547 Violated"},
        {kSqlServer, -2, u"", "-2 Can not get error message"},
        {kSqlServer, 0, u"No code", "999 No code"},
        {kOracle, 1, u"Not unique", "999 Not unique"},
        {kOracle, 3, u"Three", "999 Three"},
        {kOracle, 1403, u"No data", "1 No data"},
        {kOleDbSqlServer, 1403, u"No data", "1403 No data"},
        {kSqlServer, 5, std::u16string(2000, u'x'), "5 " + std::string(1023, 'x')},
    };
    for (const auto& [server, serverCode, message, outcome] : cases) {
        // A new connection for each case keeps one scripted failure from reaching the next.
        ScriptedDb db(server);
        db.bridge.Fail(Slot::Execute, serverCode, message);
        db.Execute("delete from t");
        EXPECT_EQ(Outcome(db), outcome);
    }
}

// `Break` makes the bridge call itself fail, whereas `Fail` makes it report an error. Both kinds
// need a text of their own once the bridge cannot supply one.
TEST(BridgeErrors, HaveATextWhenTheBridgeItselfFails) {
    ScriptedDb db(kSqlServer);
    db.bridge.Break(Slot::ApplyHostArgument);
    db.Send(Code::ApplyHostArgument);
    EXPECT_EQ(Outcome(db), "999 Failed to call VQADO CCW functions.");

    db.bridge.Fail(Slot::ApplyHostArgument, 5, u"Lost");
    // The error 5 "Lost" exists, but the call that would fetch it is broken, so neither its code
    // nor its text gets through.
    db.bridge.Break(Slot::GetLastError);
    db.Send(Code::ApplyHostArgument);
    EXPECT_EQ(Outcome(db), "999 Failed to get error message from VQADO.");
}

// With `managedHost` set, a warning is written into the request, the statement still succeeds and
// the callback is left alone.
TEST(Warnings, StayInTheRequestOfAManagedHost) {
    ScriptedDb db(kSqlServer);
    Notifications notifications(db);
    db.Request().managedHost = 1;
    // The second round reuses the request, so it also shows that an empty warning replaces the
    // earlier text with a fixed one.
    for (const auto& [warning, text] :
         {std::pair{u"Careful", "Careful"}, {u"", "Can not get warning message."}}) {
        db.bridge.Warn(Slot::Execute, warning);
        db.Execute("delete from t");
        EXPECT_EQ(Outcome(db), "0");
        EXPECT_TRUE(db.Request().warningKind == NotificationKind::Warning);
        EXPECT_EQ(platform::Utf16ToUtf8(db.Request().warningText), text);
    }
    // Checked after both rounds: neither warning was sent to the callback as well.
    EXPECT_EQ(notifications.Take(), Log{});
}

TEST(Warnings, ReachTheCallbackEvenWhileConnecting) {
    ScriptedDb db;
    // Has to exist before `Connect`, or the first warning would find no listener.
    Notifications notifications(db);
    db.bridge.Warn(Slot::Connect, u"Password expires soon", {ServerKind::Oracle});
    db.Connect("Namespace='Oracle.DataAccess.Client',DataSource='o'");
    db.bridge.Warn(Slot::Execute, u"");
    db.Send(Code::ExecuteNotified, "delete from t");
    EXPECT_EQ(Outcome(db), "0");
    // The part before the colon is the command text. It is null even for the executed statement,
    // because failover is not switched on here. An empty warning arrives as null, not as the fixed
    // text that a managed host gets.
    EXPECT_EQ(notifications.Take(), (Log{"null: Password expires soon", "null: null"}));
}

// The cases share one connection and their order matters. `Execute` does not record its statement,
// so the second case still shows the text of the first. For blobs the text is composed: column
// "pic" and "from t where id = 1" give "SELECTBLOB pic from t where id = 1". An update keeps the
// SQL from its WHERE onwards, and a "where" inside quotes or a comment does not count, which
// leaves nothing after "= ? ".
TEST(Warnings, CarryTheCommandTextWhenFailoverIsOn) {
    const struct {
        Code code;
        std::string sql;
        std::string commandText;
    } cases[] = {
        {Code::ExecuteNotified, " delete from t", " delete from t"},
        {Code::Execute, "delete from other", " delete from t"},
        {Code::NoteCommandText, "open c", "open c"},
        {Code::SelectBlob, "from t where id = 1", "SELECTBLOB pic from t where id = 1"},
        {Code::UpdateBlob, "from nowhere WHERE\tid = 1", "UPDATEBLOB t set pic = ? WHERE\tid = 1"},
        {Code::UpdateBlob, "from \"where \" /* where */", "UPDATEBLOB t set pic = ? "},
        {Code::ExecuteRpc, "", "RPCEXECUTE pic"},
    };
    ScriptedDb db(kOracle, "SvrFailover=1");
    Notifications notifications(db);
    HostBlob blob{};
    for (const auto& [code, sql, commandText] : cases) {
        db.Request().textArgument1 = db.Keep("pic");
        db.Request().textArgument2 = code == Code::UpdateBlob ? db.Keep("t") : nullptr;
        db.Request().argument = code == Code::UpdateBlob ? &blob : nullptr;
        db.Send(code, sql);
        // Set after the command was sent, so the warning belongs to the following request and
        // shows that the command text was remembered.
        db.bridge.Warn(Slot::ApplyHostArgument, u"Careful");
        db.Send(Code::ApplyHostArgument);
        EXPECT_EQ(notifications.Take(), Log{commandText + ": Careful"});
    }
}

// A main request and a dependent one that shares its connection.
class WarningsOnOneConnection : public testing::Test {
protected:
    WarningsOnOneConnection() {
        dependent_.ShareConnectionOf(main_);
        dependent_.Request().parentRequest = &main_.Request();
        // Drops what the setup logged, so that the tests compare their own bridge calls alone.
        main_.bridge.TakeLog();
    }

    // Declared before `dependent_` and therefore destroyed after it, as the dependent request uses
    // this connection.
    ScriptedDb main_{kSqlServer};
    DbTransaction dependent_;
};

// The dependent request causes the warning, but the callback is given the main request.
// Disconnecting there would pull the connection from under the running statement, so it is refused
// with 999 while the dependent request still ends with 0.
TEST_F(WarningsOnOneConnection, BarTheConnectionWhileTheCallbackRuns) {
    Notifications notifications(dependent_, [this](DbRequest& notified) {
        EXPECT_EQ(&notified, &main_.Request());
        main_.Send(Code::Disconnect);
    });
    main_.bridge.Warn(Slot::Execute, u"Careful");
    dependent_.Execute("delete from t");
    EXPECT_EQ(Outcome(dependent_), "0");
    EXPECT_EQ(Outcome(main_), "999 Invalid database operation within dbnotification event.");
    EXPECT_EQ(main_.Request().sqlCode, SqlCode::Error);
    // No disconnect is logged, so the refusal came before the bridge was called.
    EXPECT_EQ(main_.bridge.TakeLog(), Log{"Execute('delete from t', 0, 1)"});

    // The bar ends with the callback, and the connection is still usable.
    EXPECT_EQ(main_.Execute("delete from t"), ReturnCode::Success);
}

// The reverse case: the main request's callback tries to use the dependent request.
TEST_F(WarningsOnOneConnection, BarADependentRequestWhileTheMainRequestsCallbackRuns) {
    Notifications notifications(main_, [this](DbRequest& /*notified*/) {
        dependent_.Execute("delete from u");
        EXPECT_EQ(Outcome(dependent_), "999 Invalid database operation within dbnotification event.");
        EXPECT_EQ(dependent_.Request().sqlCode, SqlCode::Error);
    });
    main_.bridge.Warn(Slot::Execute, u"Careful");
    main_.Execute("delete from t");
    // Proves that the callback ran. Without this the expectations inside it could be skipped
    // unnoticed.
    EXPECT_EQ(notifications.Take(), Log{"null: Careful"});
    EXPECT_EQ(Outcome(main_), "0");
    // The log holds no "delete from u", so the refused statement did not get as far as the bridge.
    EXPECT_EQ(main_.bridge.TakeLog(), (Log{"SetActiveTransaction(0, 0)", "Execute('delete from t', 0, 1)"}));

    EXPECT_EQ(dependent_.Execute("delete from u"), ReturnCode::Success);
}

// The notice needs a partner, named directly or inside PROVIDERSTRING, and a state of 0 from
// `CheckFailover`. State 1, a missing partner or the last server, whose third field is 0, leaves
// the callback silent.
TEST(Failover, IsAnnouncedWhileTheLostStatementStillFails) {
    const struct {
        ScriptedServer server;
        std::string dbParm;
        std::int32_t state;
        Log notified;
    } cases[] = {
        {kSqlServer, "FailoverPartner='b'", 0, {"delete from t: Failover succeeded."}},
        {kSqlServer, "PROVIDERSTRING='failover partner=b'", 0, {"delete from t: Failover succeeded."}},
        {kSqlServer, "FailoverPartner='b'", 1, {}},
        {kSqlServer, "", 0, {}},
        {{"System.Data.SqlClient", ServerKind::SqlServer, 0}, "FailoverPartner='b'", 0, {}},
    };
    for (const auto& [server, dbParm, state, notified] : cases) {
        ScriptedDb db(server, dbParm);
        Notifications notifications(db);
        db.bridge.Fail(Slot::Execute, 10054, u"Reset by peer");
        db.bridge.Answer(Slot::CheckFailover, {state});
        db.Send(Code::ExecuteNotified, "delete from t");
        // Holds in all the cases: the lost statement is not repeated, so its caller still sees the
        // error.
        EXPECT_EQ(Outcome(db), "10054 Reset by peer");
        EXPECT_EQ(notifications.Take(), notified) << dbParm;
    }
}

}  // namespace
}  // namespace vq::test
