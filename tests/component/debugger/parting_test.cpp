// However an IDE leaves, no component stays stopped.
#include "tests/component/debugger/debug_fixture.h"

namespace vq::test {
namespace {

// One way for an IDE to go. The action is a plain function pointer, so the lambdas in the table
// cannot capture anything and get the IDE and the server as arguments.
struct Departure {
    const char* name;
    void (*leave)(Ide& ide, DebugServer& server);
};

// The first three departures go through a call to the server. The last two touch only the IDE's
// listener, so the server can learn of them only from the connection. The names become part of the
// test names and must therefore be valid there.
constexpr Departure kDepartures[] = {
    {"StopsDebugging", [](Ide& ide, DebugServer&) { EXPECT_EQ(ide.StopDebugging(), kOk); }},
    {"ReleasesItsDebugger", [](Ide& ide, DebugServer&) { EXPECT_EQ(ide.ReleaseDebugger(), kOk); }},
    {"LosesItsBroker", [](Ide&, DebugServer& server) { EXPECT_EQ(server.DestroyServant(), 0); }},
    {"Exits", [](Ide& ide, DebugServer&) { ide.Listener().Close(); }},
    {"Crashes", [](Ide& ide, DebugServer&) { ide.Listener().Reset(); }},
};

class WhenTheIde : public DebugFixture, public testing::WithParamInterface<Departure> {};

TEST_P(WhenTheIde, EveryStoppedThreadRunsOnWithoutHooks) {
    ASSERT_EQ(ide.SetBreakpoints({CartLine(13)}), kOk);
    StopAt(30);
    StopAt(30, kOtherInstance);
    ASSERT_EQ(Granted(ide.AdjustCallStack(kInstance, 2, 0)), 2);
    ASSERT_EQ(ide.SetWatchpoint(kInstance, 1, "total"), kOk);

    GetParam().leave(ide, server);
    for (auto& [id, instance] : instances) {
        const CallLog log = instance.Join();
        EXPECT_EQ(log.answers, Numbers{-1});
        EXPECT_EQ(log.lines.size(), 9U);
        EXPECT_FALSE(instance.HasHooks());
    }
}

TEST_P(WhenTheIde, AnIdleInstanceIsNotHeldAtItsNextBreakpoint) {
    ScriptedInstance& instance = StopAt(10);
    ASSERT_EQ(ide.SetWatchpoint(kInstance, 1, "user"), kOk);
    ASSERT_EQ(ide.Continue(kInstance), kOk);
    // This event shows that the call is over, so the instance is idle, with its breakpoint and
    // watch still set, when the IDE leaves.
    ASSERT_EQ(ide.NextEvent(), Returned());
    instance.Join();

    GetParam().leave(ide, server);
    EXPECT_EQ(instance.Call().lines.size(), 9U);
}

TEST_P(WhenTheIde, ARunningInstanceIsNotHeldAtTheBreakpointsThatItAlreadyHas) {
    ASSERT_EQ(ide.SetBreakpoints({CartLine(11)}), kOk);
    ScriptedInstance& instance = NewInstance();
    instance.Start([this] {
        EXPECT_EQ(ide.NextEvent(), Registered());
        GetParam().leave(ide, server);
    });
    const CallLog log = instance.Join();
    EXPECT_EQ(log.answers, Numbers{-1});
    EXPECT_EQ(log.eventResult, kOk);
}

INSTANTIATE_TEST_SUITE_P(Parting, WhenTheIde, testing::ValuesIn(kDepartures),
                         [](const auto& instance) { return instance.param.name; });

using Parting = DebugFixture;

TEST_F(Parting, AReleasedThreadAnswersWithTheLastModeWritten) {
    ScriptedInstance& instance = StopAt(10);
    ASSERT_EQ(ide.Step(kInstance, StepMode::Over), kOk);
    ASSERT_EQ(ide.NextEvent(), Stopped(0));
    ASSERT_EQ(ide.StopDebugging(), kOk);
    EXPECT_FALSE(IsRegistered(kInstance));
    // The first 2 is the answer to the step. The second comes from StopDebugging, which releases
    // the thread from its second stop without writing a new mode, so the 2 is still there.
    EXPECT_EQ(instance.Join().answers, (Numbers{2, 2}));
}

TEST_F(Parting, AfterStopDebuggingAnIdleInstanceGoesAtItsNextReport) {
    ScriptedInstance& instance = NewInstance();
    instance.Call();
    ASSERT_EQ(ide.StopDebugging(), kOk);
    // Unlike a stopped instance, which goes at once, an idle one stays registered until it next
    // reports. That report fails, and the instance and its hooks go with it.
    EXPECT_TRUE(IsRegistered(kInstance));

    EXPECT_EQ(instance.Call().notifyResult, kFail);
    EXPECT_FALSE(IsRegistered(kInstance));
    EXPECT_FALSE(instance.HasHooks());
}

TEST_F(Parting, AfterStopDebuggingARunningInstanceGoesUnannouncedWhenItReturns) {
    ScriptedInstance& instance = NewInstance();
    instance.Call([this] { EXPECT_EQ(ide.StopDebugging(), kOk); });
    EXPECT_FALSE(IsRegistered(kInstance));
    EXPECT_FALSE(instance.HasHooks());

    // Releasing the debugger sends the closing event, which marks the end of what was sent.
    // Finding it right after the registration proves that neither a return nor an end was
    // announced.
    ASSERT_EQ(ide.ReleaseDebugger(), kOk);
    EXPECT_EQ(ide.NextEvent(), Registered());
    EXPECT_EQ(ide.NextEvent().kind, EventKind::Closed);
}

TEST_F(Parting, HooksThatAReleasedDebuggerLeftAreClearedAtTheNextEvent) {
    ScriptedInstance& instance = NewInstance();
    instance.Call();
    ASSERT_EQ(ide.ReleaseDebugger(), kOk);
    // Releasing the debugger does not reach into an idle instance, so the hooks outlive it until
    // the next call, which clears them and still succeeds.
    EXPECT_TRUE(instance.HasHooks());
    EXPECT_EQ(instance.Call().eventResult, kOk);
    EXPECT_FALSE(instance.HasHooks());
}

// Nothing is sent when a registered instance starts again, so only a look at the connection shows it.
TEST_F(Parting, AnIdeThatCrashedWhileNothingWasStoppedIsNoticedWhenAnInstanceStarts) {
    ScriptedInstance& instance = NewInstance();
    instance.Call();
    ide.Listener().Reset();

    EXPECT_EQ(instance.Call().notifyResult, kFail);
    EXPECT_FALSE(instance.HasHooks());
    // An empty trace means that no send failed: the loss was noticed without trying one.
    EXPECT_TRUE(TakeTrace().empty());
    EXPECT_EQ(ide.StartDebugging(), kFail) << "its debugger is released";
    EXPECT_EQ(Ide(server).Debug("shop", "cart"), kOk) << "the component is free for another IDE";
}

}  // namespace
}  // namespace vq::test
