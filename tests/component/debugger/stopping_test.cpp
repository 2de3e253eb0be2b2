/*
 * Drives scripted instances of "cart" through breakpoints, steps and watches, and checks both
 * ends: the events that the IDE reads, and the lines and answers that the machine logs. The usual
 * course is to stop an instance, change something while it is held, resume it and read what
 * follows. Events come in the order of sending, so a test has to read the earlier ones before the
 * one it is about, and finding Returned next proves that nothing was reported in between. Unless a
 * test gives another id, a breakpoint's id is its line number, while a stop after a step has id 0.
 */
#include "tests/component/debugger/debug_fixture.h"

namespace vq::test {
namespace {

using Breakpoints = DebugFixture;
using Stepping = DebugFixture;
using Watchpoints = DebugFixture;

const Numbers kWholeCall = {10, 11, 20, 21, 30, 31, 22, 12, 13};

TEST_F(Breakpoints, StopInTheOrderOfExecutionAndAreSkippedWhenTheyDoNotResolve) {
    const Location otherClass = {"sales", "n_till", kCheckout, 1, 0, 12};
    ASSERT_EQ(ide.SetBreakpoints({CartLine(13), CartLine(19), otherClass, CartLine(30)}), kOk);
    ScriptedInstance& instance = StopAt(11);
    ASSERT_EQ(ide.Continue(kInstance), kOk);
    EXPECT_EQ(StopsUntilReturn(), (Numbers{30, 13}));

    const CallLog log = instance.Join();
    EXPECT_EQ(log.answers, (Numbers{-1, -1, -1}));
    EXPECT_EQ(log.lines, kWholeCall);
}

TEST_F(Breakpoints, ChangesMadeDuringAStopHoldFromTheResume) {
    ASSERT_EQ(ide.SetBreakpoints({CartLine(20), CartLine(21), CartLine(22), CartLine(12)}), kOk);
    StopAt(10);
    // Line 22 gets a new id in place of its old one; 20 and 12 go; 31 is new.
    ASSERT_EQ(ide.SetBreakpoints({CartLine(22, 500), CartLine(31)}), kOk);
    // The id 404 belongs to no breakpoint and is passed over without a failure. An empty list
    // without the flag for all removes nothing, as the stop at 21 shows.
    ASSERT_EQ(ide.UnSetBreakpoints({20, 404, 12}), kOk);
    ASSERT_EQ(ide.UnSetBreakpoints({}), kOk);
    ASSERT_EQ(ide.Continue(kInstance), kOk);
    EXPECT_EQ(StopsUntilReturn(), (Numbers{21, 31, 500}));
}

TEST_F(Breakpoints, AReplacedOneLeavesNothingBehind) {
    // The second breakpoint takes the place of the first on the same line. If id 1 were kept
    // underneath, removing id 2 would uncover it and the call would stop at 22.
    ASSERT_EQ(ide.SetBreakpoints({CartLine(22, 1), CartLine(22, 2)}), kOk);
    StopAt(10);
    ASSERT_EQ(ide.UnSetBreakpoints({2}), kOk);
    ASSERT_EQ(ide.Continue(kInstance), kOk);
    EXPECT_EQ(StopsUntilReturn(), Numbers{});
}

TEST_F(Breakpoints, AllGoAtOnceOnRequestAndWhenDebuggingStops) {
    ASSERT_EQ(ide.SetBreakpoints({CartLine(20), CartLine(21)}), kOk);
    ScriptedInstance& instance = StopAt(10);
    ASSERT_EQ(ide.UnSetBreakpoints({}, /*all=*/true), kOk);
    ASSERT_EQ(ide.Continue(kInstance), kOk);
    EXPECT_EQ(StopsUntilReturn(), Numbers{});
    instance.Join();

    ASSERT_EQ(ide.SetBreakpoints({CartLine(20)}), kOk);
    ASSERT_EQ(ide.StopDebugging(), kOk);
    ASSERT_EQ(ide.StartDebugging(), kOk);
    instance.Start();
    EXPECT_EQ(StopsUntilReturn(), Numbers{});
}

TEST_F(Stepping, EachModeReachesTheMachine) {
    ScriptedInstance& instance = StopAt(11);
    // The argument is evaluated first, so the thread has already been resumed when the lambda
    // waits for the stop and asks for its line.
    const auto lineAfter = [this](HRESULT resumed) {
        EXPECT_EQ(resumed, kOk);
        EXPECT_EQ(ide.NextEvent(), Stopped(0));
        return Granted(ide.GetCurrentLocation(kInstance)).line;
    };
    EXPECT_EQ(lineAfter(ide.Step(kInstance, StepMode::Into)), 20);
    EXPECT_EQ(lineAfter(ide.Step(kInstance, StepMode::Over)), 21);
    EXPECT_EQ(lineAfter(ide.SetStepLine(kInstance, 31)), 31);
    EXPECT_EQ(lineAfter(ide.Step(kInstance, StepMode::Out)), 22);
    // A mode that the server does not know is accepted and lets the thread run on, with the answer
    // -1. The steps before it answer 1 for into, 2 for over, 4 for a step to a line and 3 for out.
    EXPECT_EQ(ide.Step(kInstance, StepMode{5}), kOk);
    EXPECT_EQ(instance.Join().answers, (Numbers{1, 2, 4, 3, -1}));
}

TEST_F(Stepping, ThePointOfExecutionCanBeMoved) {
    ScriptedInstance& instance = StopAt(11);
    EXPECT_EQ(ide.SetNextExecutableLine(kInstance, 13), kOk);
    EXPECT_EQ(ide.Continue(kInstance), kOk);
    EXPECT_EQ(instance.Join().lines, (Numbers{10, 13}));
}

TEST_F(Stepping, AStepOntoCodeWithoutAPlaceRunsOnUnannounced) {
    Program program = CartProgram();
    program.routines[0].statements[1].generated = true;
    ScriptedInstance& instance = StopAt(10, kInstance, program);
    EXPECT_EQ(ide.Step(kInstance, StepMode::Into), kOk);
    EXPECT_EQ(ide.NextEvent(), Returned());
    EXPECT_EQ(instance.Join().answers, (Numbers{1, -1}));
}

TEST_F(Stepping, OnlyAStoppedInstanceCanBeResumed) {
    NewInstance().Call();
    EXPECT_EQ(ide.Continue(kInstance), kFail);
    EXPECT_EQ(ide.Step(kInstance, StepMode::Over), kFail);
    EXPECT_EQ(ide.SetStepLine(kInstance, 12), kFail);

    // For an instance that the server does not know, the result depends on the operation: Continue
    // and SetStepLine fail, while Step and SetNextExecutableLine return kOk. An idle instance, as
    // above, refuses all three ways to resume.
    EXPECT_EQ(ide.Continue(kUnknownInstance), kFail);
    EXPECT_EQ(ide.Step(kUnknownInstance, StepMode::Over), kOk);
    EXPECT_EQ(ide.SetStepLine(kUnknownInstance, 12), kFail);
    EXPECT_EQ(ide.SetNextExecutableLine(kUnknownInstance, 12), kOk);
}

// A released thread answers with the last mode written, so a refused resume must not write one.
TEST_F(Stepping, AResumeThatFailsChangesNothingForTheNextStop) {
    ScriptedInstance& instance = NewInstance();
    instance.Call();
    ASSERT_EQ(ide.NextEvent(), Registered());
    ASSERT_EQ(ide.NextEvent(), Returned());
    // If this refused step had written its mode, the release by StopDebugging below would answer 1
    // instead of -1.
    EXPECT_EQ(ide.Step(kInstance, StepMode::Into), kFail);
    EXPECT_EQ(ide.SetStepLine(kInstance, 31), kFail);

    ASSERT_EQ(ide.SetBreakpoints({CartLine(10)}), kOk);
    instance.Start();
    ASSERT_EQ(ide.NextEvent(), Stopped(10));
    ASSERT_EQ(ide.StopDebugging(), kOk);
    const CallLog log = instance.Join();
    EXPECT_EQ(log.answers, Numbers{-1});
    EXPECT_EQ(log.lines, kWholeCall);
}

TEST_F(Watchpoints, AWatchSurvivesNewHooksAndReportsOneChange) {
    ScriptedInstance& instance = StopAt(10);
    ASSERT_EQ(ide.SetWatchpoint(kInstance, -5, "items"), kOk);
    ASSERT_EQ(ide.SetBreakpoints({CartLine(13)}), kOk);
    ASSERT_EQ(ide.Continue(kInstance), kOk);

    // The id -5 comes back as an unsigned 32-bit number, 2^32 - 5 = 0xFFFFFFFB. A hit does not
    // stop the thread, so the stop at 13 follows without another Continue, and the watch is gone
    // after its one report.
    EXPECT_EQ(ide.NextEvent(), (Event{EventKind::WatchHit, kInstance, 0xFFFFFFFB}));
    EXPECT_EQ(ide.NextEvent(), Stopped(13)) << "line 12 changes the variable again";
    EXPECT_TRUE(instance.WatchKinds().empty());
}

TEST_F(Watchpoints, TheKindFollowsWhereTheVariableWasFound) {
    ScriptedInstance& instance = StopAt(10);
    int id = 0;
    for (const char* name : {"items", "currency", "carts", "total", "user"})
        EXPECT_EQ(ide.SetWatchpoint(kInstance, ++id, name), kOk);
    // The local "items" is not found in the global scope, so the request fails and the machine
    // gets no watch for id 6. Removing that id below still succeeds.
    EXPECT_EQ(ide.SetWatchpoint(kInstance, 6, "items", Scope::Global), kFail);
    EXPECT_EQ(ide.SetWatchpoint(kUnknownInstance, 7, "items"), kFail);

    using enum VmWatchKind;
    // The kinds are listed in the order in which the watches were set, so removing id 2 takes out
    // Global and leaves the others in place.
    EXPECT_EQ(instance.WatchKinds(), (std::vector{Local, Global, Shared, Instance, Instance}));
    EXPECT_EQ(ide.UnSetWatchpoint(kInstance, 2), kOk);
    EXPECT_EQ(ide.UnSetWatchpoint(kInstance, 6), kOk);
    EXPECT_EQ(instance.WatchKinds(), (std::vector{Local, Shared, Instance, Instance}));
}

TEST_F(Watchpoints, AWatchThatTheMachineCouldNotTakeIsAFailure) {
    ScriptedInstance& instance = StopAt(10);
    // A name that is not found keeps its entry too, and so gives the table its storage.
    ASSERT_EQ(ide.SetWatchpoint(kInstance, 0, "nothing"), kFail);
    int id = 0;
    ExpectFailureForEachAllocation([&] {
        const bool set = ide.SetWatchpoint(kInstance, ++id, "total") == kOk;
        // A pass that fails must leave no watch in the machine, or the count would grow from one
        // pass to the next. The pass that succeeds leaves exactly one.
        EXPECT_EQ(instance.WatchKinds().size(), set ? 1U : 0U);
        return set;
    });
}

// After a failed send the connection may be in any state, so nothing more is sent on it: the instance, whose
// "total" changes on line 22, does not stop at line 12, and runs on without hooks.
TEST_F(Watchpoints, AHitThatCannotBeSentLetsTheIdeGo) {
    ScriptedInstance& instance = NewInstance();
    instance.Call();
    ASSERT_EQ(ide.SetWatchpoint(kInstance, 1, "total"), kOk);
    ASSERT_EQ(ide.SetBreakpoints({CartLine(12)}), kOk);

    const CallLog log = instance.Call([this] { ide.Listener().Reset(); });
    EXPECT_EQ(log.lines, kWholeCall);
    EXPECT_EQ(log.answers, Numbers{});
    EXPECT_FALSE(instance.HasHooks());
    ExpectLetGoAfterAFailedSend(ide, "cart");
}

TEST_F(Watchpoints, RemovingAnIdRemovesItFromEveryInstance) {
    StopAt(10);
    StopAt(10, kOtherInstance);
    ASSERT_EQ(ide.SetWatchpoint(kInstance, 1, "total"), kOk);
    ASSERT_EQ(ide.SetWatchpoint(kOtherInstance, 1, "total"), kOk);
    // The instance named in the request does not limit the removal: id 1 also goes from the first
    // instance, so both return without reporting a change of "total".
    ASSERT_EQ(ide.UnSetWatchpoint(kOtherInstance, 1), kOk);

    for (const Ide::Id id : {kInstance, kOtherInstance}) {
        ASSERT_EQ(ide.Continue(id), kOk);
        EXPECT_EQ(ide.NextEvent(), Returned(id));
    }
}

TEST_F(Watchpoints, ARunningInstanceReportsNoWatchThatWasRemovedThroughAnother) {
    // The other instance has to be known first, since a watch on an unknown instance is refused.
    NewInstance(kOtherInstance).Call();
    ASSERT_EQ(ide.NextEvent(), Registered(kOtherInstance));
    ASSERT_EQ(ide.NextEvent(), Returned(kOtherInstance));

    // "total" changes twice during the call.
    NewInstance().Call([this] {
        ASSERT_EQ(ide.NextEvent(), Registered());
        ASSERT_EQ(ide.SetWatchpoint(kInstance, 1, "total"), kOk);
        ASSERT_EQ(ide.SetWatchpoint(kOtherInstance, 1, "total"), kOk);
        ASSERT_EQ(ide.UnSetWatchpoint(kOtherInstance, 1), kOk);
    });
    EXPECT_EQ(ide.NextEvent(), Returned());
}

TEST_F(Watchpoints, AnInstanceThatEndsTakesOnlyItsOwnWatchesAndLeavesOthersStopped) {
    NewInstance(kOtherInstance).Call();
    ASSERT_EQ(ide.NextEvent(), Registered(kOtherInstance));
    ASSERT_EQ(ide.NextEvent(), Returned(kOtherInstance));
    StopAt(30);
    ASSERT_EQ(Granted(ide.AdjustCallStack(kInstance, 1, 0)), 1);
    ASSERT_EQ(ide.SetWatchpoint(kOtherInstance, 1, "total"), kOk);
    ASSERT_EQ(ide.SetWatchpoint(kInstance, 2, "total"), kOk);
    ASSERT_EQ(ide.SetWatchpoint(kOtherInstance, 3, "user"), kOk);

    instances.erase(kOtherInstance);
    EXPECT_EQ(ide.NextEvent(), Ended(kOtherInstance));
    ASSERT_EQ(ide.UnSetBreakpoints({30}), kOk);
    ASSERT_EQ(ide.Continue(kInstance), kOk);
    EXPECT_EQ(ide.NextEvent(), (Event{EventKind::WatchHit, kInstance, 2}));
}

TEST_F(Watchpoints, AContextThatHasGoneIsGivenNothingBack) {
    ScriptedInstance& instance = NewInstance();
    instance.Call();
    ASSERT_EQ(ide.SetWatchpoint(kInstance, 1, "total"), kOk);
    ASSERT_EQ(ide.SetWatchpoint(kInstance, 2, "user"), kOk);

    // The machine aborts if a descriptor comes back now: the first with its watch, the second at the end.
    instance.DiscardContext();
    EXPECT_EQ(ide.UnSetWatchpoint(kInstance, 1), kOk);
    // Without a context there is nowhere to look for the variable, so a new watch fails, while
    // removing an old one still succeeds. The return and the end are announced as usual.
    EXPECT_EQ(ide.SetWatchpoint(kInstance, 3, "total"), kFail);
    instances.clear();
    for (const Event& expected : {Registered(), Returned(), Ended()}) EXPECT_EQ(ide.NextEvent(), expected);
}

}  // namespace
}  // namespace vq::test
