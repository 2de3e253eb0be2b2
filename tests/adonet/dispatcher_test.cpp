// The module's entry points, and the guards that stand before every handler.

#include "platform/library.h"
#include "tests/support/db_fixtures.h"

namespace vq::test {
namespace {

using Code = FunctionCode;
using Log = ScriptedBridge::Log;

TEST(ModuleEntry, RegistersAndUnregistersTheInterface) {
    using Registration = HRESULT VQ_CALL();
    const platform::Library module("vqado.dll");
    ASSERT_TRUE(module);

    EXPECT_EQ(module.Find<Registration>("DllRegisterServer")(), kOk);
    EXPECT_TRUE(standin::RegisteredDbInterface(u"ADO") == u"Microsoft ADO.NET");
    EXPECT_EQ(module.Find<Registration>("DllUnregisterServer")(), kOk);
    EXPECT_FALSE(standin::RegisteredDbInterface(u"ADO"));

    EXPECT_EQ(module.Find<std::int32_t VQ_CALL(DbRequest*)>("VQ_DB_Rout")(nullptr), 0);
}

TEST(Dispatcher, RefusesMostCodesWithoutAConnection) {
    ScriptedDb db;
    for (const Code code : {Code::Commit, Code::Disconnect, Code::OpenSharedTransaction, Code{500}}) {
        db.Request().sqlCode = SqlCode::NotFound;
        db.Send(code);
        EXPECT_EQ(Outcome(db), "999 Velloq ADO Internal Error. Extension block is not allocated.");
        EXPECT_EQ(db.EntryAnswer(), 999);
        EXPECT_EQ(db.Request().sqlCode, SqlCode::NotFound);
    }

    db.Send(Code::Capability219);
    EXPECT_EQ(Outcome(db), "0");
    EXPECT_EQ(db.EntryAnswer(), 0);
    EXPECT_EQ(db.Request().sqlCode, SqlCode::Success);
}

TEST(Dispatcher, RefusesPendingRowsBeforeAMissingConnection) {
    ScriptedDb db;
    db.Request().pendingState = PendingState::RowsPending;
    db.Send(Code::Prepare, "select 1");
    EXPECT_EQ(Outcome(db), "999 Only the cancel command is allowed when the rows are pending.");
}

TEST(Dispatcher, LetsOnlyFetchesAndCancelThroughWhileSomethingIsPending) {
    const std::string rowsPending = "999 Only the cancel command is allowed when the rows are pending.";
    const std::string responsePending =
        "999 Only the cancel command is allowed when the response from the server is pending.";
    const struct {
        PendingState before;
        Code code;
        std::string outcome;
        PendingState after;
    } cases[] = {
        {PendingState::RowsPending, Code::Prepare, rowsPending, PendingState::RowsPending},
        {PendingState::RowsPending, Code::FetchNext, "0", PendingState::RowsPending},
        {PendingState::RowsPending, Code::FetchOther, "0", PendingState::RowsPending},
        {PendingState::RowsPending, Code::Cancel, "0", PendingState::None},
        {PendingState::ResponsePending, Code::FetchNext, responsePending, PendingState::ResponsePending},
        {PendingState::ResponsePending, Code::Cancel, "0", PendingState::Cancelled},
        {PendingState::Cancelled, Code::Execute, "0", PendingState::Cancelled},
        {PendingState::Cancelled, Code::Cancel, "0", PendingState::Cancelled},
    };
    ScriptedDb db(kSqlServer);
    for (const auto& [before, code, outcome, after] : cases) {
        SCOPED_TRACE(testing::Message()
                     << "state " << static_cast<int>(before) << ", code " << static_cast<int>(code));
        db.Request().pendingState = before;
        db.Send(code, "delete from t");
        EXPECT_EQ(Outcome(db), outcome);
        EXPECT_TRUE(db.Request().pendingState == after);
    }
    EXPECT_EQ(db.bridge.TakeLog(), Log{});
}

TEST(Dispatcher, DerivesTheSqlCodeExceptForAViewText) {
    ScriptedDb db(kSqlServer);
    const auto sqlCodeOf = [&db](Code code, std::string_view text) {
        db.Send(code, text);
        return db.Request().sqlCode;
    };
    EXPECT_EQ(sqlCodeOf(Code::NextResultSet, ""), SqlCode::NotFound);
    EXPECT_EQ(sqlCodeOf(Code::Execute, "delete from t"), SqlCode::Success);
    EXPECT_EQ(sqlCodeOf(Code::ValidateIdentifier, ""), SqlCode::NotFound);
    db.bridge.Fail(Slot::Execute, 547, u"Constraint violated");
    EXPECT_EQ(sqlCodeOf(Code::Execute, "delete from t"), SqlCode::Error);

    EXPECT_EQ(sqlCodeOf(Code::GetViewText, "v"), SqlCode::Error);
    EXPECT_EQ(Outcome(db), "0");
    db.TakeResultText();
}

TEST(Dispatcher, KeepsTheOutcomeWhileTheMainRequestResetsItsCommand) {
    ScriptedDb main(kSqlServer);
    DbTransaction dependent;
    dependent.ShareConnectionOf(main);
    dependent.Request().parentRequest = &main.Request();
    main.Execute(" ");
    dependent.Execute(" ");

    main.Send(Code::ResetCommand);
    EXPECT_EQ(Outcome(main), "999 Empty command string");
    dependent.Send(Code::Idle25);
    EXPECT_EQ(Outcome(dependent), "999 Empty command string");
    main.Send(Code::KeepOutcome);
    EXPECT_EQ(Outcome(main), "999 Empty command string");
    dependent.Send(Code::Acknowledge);
    EXPECT_EQ(dependent.Request().returnCode, ReturnCode::Success);

    main.Send(Code::Idle25);
    EXPECT_EQ(Outcome(main), "0");
}

class FailedAllocation : public testing::Test {
    const platform::Library module_{"vqado.dll"};  // or else every attempt would load it anew
};

TEST_F(FailedAllocation, IsReportedWhileConnectingAndSharing) {
    ExpectFailureForEachAllocation([] {
        ScriptedBridge bridge;
        bridge.Answer(Slot::Connect, {ServerKind::SqlServer, 2, u"ann"});
        bridge.Answer(Slot::ReadConfigSection, {Row({u"Database='db'", {}})});
        DbTransaction first;
        DbTransaction second;
        const auto succeeded = [](DbTransaction& db) {
            const bool success = db.Request().returnCode == ReturnCode::Success;
            EXPECT_EQ(db.Message().empty(), success);
            return success;
        };

        first.Connect("Namespace='System.Data.SqlClient',DataSource='srv',DbConfigSection='s'");
        EXPECT_EQ(first.Request().connection != nullptr, succeeded(first));
        if (!succeeded(first)) return false;
        second.ShareConnectionOf(first);
        if (!succeeded(second)) return false;
        second.Send(Code::GetTypeList);
        HostListDestroyAll(second.Request().ResultAs<HostList>());
        return succeeded(second);
    });
}

TEST_F(FailedAllocation, LeavesAllThreeTextsOfAPreviewOrNone) {
    ExpectFailureForEachAllocation([] {
        DbTransaction db;
        db.Connect("Namespace='System.Data.Odbc',DataSource='dsn',SPCache=1", {}, Code::ConnectPreview);
        const DbRequest& request = db.Request();
        const bool answered = request.argument != nullptr;
        for (void* text :
             std::initializer_list<void*>{request.argument, request.textArgument1, request.textArgument2}) {
            EXPECT_EQ(text != nullptr, answered);
            db.GetPool().Free(text);
        }
        return request.returnCode == ReturnCode::Success;
    });
}

}  // namespace
}  // namespace vq::test
