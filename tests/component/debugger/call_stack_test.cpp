#include "tests/component/debugger/debug_fixture.h"

namespace vq::test {
namespace {

using CallStack = DebugFixture;
using Frames = std::vector<Location>;

const Location kDummy = {"DummyGroup", "DummyClass"};

TEST_F(CallStack, RunsFromTheInspectedFrameOutwardsAndLeavesItCurrent) {
    StopAt(30);
    EXPECT_EQ(ide.GetCallStack(kInstance),
              std::tuple(kOk, 3U, Frames{CartLine(30, 0), CartLine(21, 0), CartLine(11, 0)}));
    EXPECT_EQ(Granted(ide.GetCurrentStackLocation(kInstance)), CartLine(30, 0));

    EXPECT_EQ(Granted(ide.AdjustCallStack(kInstance, 1, 0)), 1);
    EXPECT_EQ(ide.GetCallStack(kInstance), std::tuple(kOk, 2U, Frames{CartLine(21, 0), CartLine(11, 0)}));
    EXPECT_EQ(Granted(ide.GetCurrentStackLocation(kInstance)), CartLine(21, 0));
    EXPECT_EQ(Granted(ide.GetCurrentLocation(kInstance)), CartLine(30));
}

TEST_F(CallStack, OnlyTheMovesThatWereMadeCount) {
    StopAt(30);
    EXPECT_EQ(Granted(ide.AdjustCallStack(kInstance, -9, 0)), 0);
    EXPECT_EQ(Granted(ide.AdjustCallStack(kInstance, 9, 10)), 12);
    EXPECT_EQ(Granted(ide.AdjustCallStack(kInstance, -1, 12)), 11);
    EXPECT_EQ(Granted(ide.GetCurrentStackLocation(kInstance)).line, 21);

    // The machine aborts if it is resumed with a caller's frame current.
    ASSERT_EQ(ide.Step(kInstance, StepMode::Over), kOk);
    ASSERT_EQ(ide.NextEvent(), Stopped(0));
    EXPECT_EQ(Granted(ide.GetCurrentStackLocation(kInstance)).line, 31);
}

TEST_F(CallStack, AFrameThatLacksOneNameHasNeither) {
    Program program = CartProgram();
    program.routines[1].group = nullptr;
    StopAt(30, kInstance, program);
    EXPECT_EQ(std::get<2>(ide.GetCallStack(kInstance)).at(1), (Location{"", "", kAddTax, 0, 0, 21}));
}

// A registered instance that is not stopped is running, or may start at any moment.
TEST_F(CallStack, AnInstanceThatIsNotStoppedGivesTheDummyNames) {
    NewInstance().Call();
    for (const Ide::Id id : {kInstance, kUnknownInstance}) {
        EXPECT_EQ(ide.GetCurrentLocation(id), std::tuple(kFail, kDummy));
        EXPECT_EQ(ide.GetCurrentStackLocation(id), std::tuple(kFail, kDummy));
        EXPECT_EQ(ide.GetCallStack(id), std::tuple(kFail, 0U, Frames(1)));
        EXPECT_EQ(Granted(ide.AdjustCallStack(id, 1, 4)), 4);
    }
}

TEST_F(CallStack, ARunningInstanceIsNotWalked) {
    NewInstance().Call([this] {
        ASSERT_EQ(ide.NextEvent(), Registered());
        EXPECT_EQ(ide.GetCallStack(kInstance), std::tuple(kFail, 0U, Frames(1)));
        EXPECT_EQ(ide.GetCurrentStackLocation(kInstance), std::tuple(kFail, kDummy));
    });
}

}  // namespace
}  // namespace vq::test
