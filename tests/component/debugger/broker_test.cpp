#include <deque>

#include "tests/component/debugger/debug_fixture.h"

namespace vq::test {
namespace {

using Flags = std::vector<Ide::Id>;

class Broker : public DebugFixture {
protected:
    Ide::Id IsBeingDebugged(const std::string& package, const std::string& component) const {
        return Granted(Request<Ide::Id>(server, "isComponentBeingDebugged", package, component));
    }

    Answer<Ide::Id> CreateDebugger(platform::TcpEndpoint listener) const {
        return Request<Ide::Id>(server, "CreateDebugger", listener.address, std::uint32_t{listener.port});
    }
};

TEST_F(Broker, AnInstanceIsAnnouncedOnceAndFollowedToItsEnd) {
    ScriptedInstance& instance = NewInstance();
    const CallLog log = instance.Call();
    EXPECT_EQ(log.notifyResult, kOk);
    EXPECT_EQ(log.eventResult, kOk);
    EXPECT_TRUE(instance.HasHooks());
    EXPECT_EQ(ide.GetPackageComponentNames(kInstance), std::tuple(kOk, "shop", "cart"));
    instance.Call();
    instances.clear();

    for (const Event& expected : {Registered(), Returned(), Returned(), Ended()})
        EXPECT_EQ(ide.NextEvent(), expected);
    EXPECT_EQ(ide.GetPackageComponentNames(kInstance), std::tuple(kFail, "DummyPackage", "DummyComponent"));
}

TEST_F(Broker, AComponentOutsideTheFilterIsLeftAlone) {
    Program program = CartProgram();
    program.component = u"Cart";
    ScriptedInstance& instance = NewInstance(kInstance, program);
    const CallLog log = instance.Call();
    EXPECT_EQ(log.notifyResult, kFail);
    EXPECT_EQ(log.eventResult, kOk);
    EXPECT_FALSE(instance.HasHooks());

    EXPECT_EQ(ide.ReleaseDebugger(), kOk);
    EXPECT_EQ(ide.NextEvent().kind, EventKind::Closed);
    EXPECT_EQ(instance.Call().notifyResult, kOk) << "with no debugger there is nobody to refuse";
    server.DestroyServant();
    EXPECT_EQ(instance.Call().notifyResult, kOk);
}

TEST_F(Broker, TwoIdesCannotDebugOneComponent) {
    Ide rival(server);
    ASSERT_EQ(rival.StartDebugging(), kOk);
    EXPECT_EQ(rival.SetComponents({"shop", "shop", "bank"}, {"till", "cart", "cart"}),
              std::tuple(kFail, Flags{0, 1, 0}));
    EXPECT_EQ(IsBeingDebugged("shop", "till"), 0U) << "a conflict must add no pair at all";
    EXPECT_EQ(IsBeingDebugged("shop", "cart"), 1U);
    EXPECT_EQ(ide.SetComponents({"shop"}, {"cart"}), std::tuple(kOk, Flags{0})) << "no conflict with oneself";

    ASSERT_EQ(ide.StopDebugging(), kOk);
    EXPECT_EQ(IsBeingDebugged("shop", "cart"), 0U);
    EXPECT_EQ(rival.SetComponents({"shop"}, {"cart"}), std::tuple(kOk, Flags{0}));
    EXPECT_EQ(NewInstance().Call().notifyResult, kOk);
    EXPECT_EQ(rival.NextEvent(), Registered());
}

TEST_F(Broker, AnIdleInstanceChangesHandsCompletely) {
    Ide first(server);
    ASSERT_EQ(ide.StopDebugging(), kOk);
    ASSERT_EQ(first.Debug("shop", "cart"), kOk);
    ScriptedInstance& instance = NewInstance();
    instance.Call();
    ASSERT_EQ(first.SetWatchpoint(kInstance, 1, "user"), kOk);
    ASSERT_EQ(first.StopDebugging(), kOk);

    // `ide` stands before `first` in the list, and would hide the instance's end from it.
    ASSERT_EQ(ide.StartDebugging(), kOk);
    instance.Call();
    EXPECT_EQ(ide.NextEvent(), Registered());
    EXPECT_EQ(std::get<0>(first.GetPackageComponentNames(kInstance)), kFail);
}

TEST_F(Broker, AHolderThatHasNoMemoryToLetGoStaysTheOnlyOne) {
    Ide holder(server);
    ASSERT_EQ(ide.StopDebugging(), kOk);
    ASSERT_EQ(holder.Debug("shop", "cart"), kOk);
    ScriptedInstance& instance = NewInstance();
    instance.Call();
    ASSERT_EQ(holder.StopDebugging(), kOk);
    ASSERT_EQ(ide.StartDebugging(), kOk);

    FailAllocationAfter(0);
    instance.Call();
    ASSERT_TRUE(StopFailingAllocations());
    instances.clear();
    EXPECT_FALSE(IsRegistered(kInstance));
    EXPECT_EQ(std::get<0>(holder.GetPackageComponentNames(kInstance)), kFail) << "it missed the end";
}

TEST_F(Broker, SetComponentsTakesItsCountOfPairsAndOnlyIfTheyExist) {
    const auto set = [this](int count, const Ide::Names& packages, const Ide::Names& components) {
        return Request<Flags>(server, "SetComponents", ide.Handle(), count, packages, components);
    };
    EXPECT_EQ(set(0, {}, {}), std::tuple(kOk, Flags{}));
    EXPECT_EQ(set(2, {"p", "p"}, {"a"}), std::tuple(kFail, Flags{}));
    EXPECT_EQ(set(2, {"p"}, {"a", "b"}), std::tuple(kFail, Flags{}));
    EXPECT_EQ(IsBeingDebugged("p", "a"), 0U);

    EXPECT_EQ(set(1, {"p", "p"}, {"a", "b"}), std::tuple(kOk, Flags{0}));
    EXPECT_EQ(IsBeingDebugged("p", "a"), 1U);
    EXPECT_EQ(IsBeingDebugged("p", "b"), 0U);

    EXPECT_EQ(set(1, {"p"}, {std::string(300, 'x')}), std::tuple(kOk, Flags{0}));
    EXPECT_EQ(IsBeingDebugged("p", std::string(255, 'x')), 1U);
    EXPECT_EQ(IsBeingDebugged("p", std::string(254, 'x')), 0U);
}

TEST_F(Broker, AListenerThatCannotBeReachedGivesNoDebuggerAndOneTraceLine) {
    LoopbackListener gone;
    gone.Close();
    EXPECT_EQ(CreateDebugger(gone.Endpoint()), std::tuple(kFail, 0U));

    const std::vector<std::string> trace = TakeTrace();
    ASSERT_EQ(trace.size(), 1U);
    const std::string text = "DBG_Connection::Create - unable to connect to listener, error  # ";
    ASSERT_TRUE(trace[0].starts_with(text)) << trace[0];
    EXPECT_GT(std::stoi(trace[0].substr(text.size())), 0);
}

TEST_F(Broker, ADebuggerOrChannelThatCannotBeAllocatedIsAFailure) {
    const LoopbackListener listener;
    for (const std::size_t successes : {0, 1}) {
        FailAllocationAfter(successes);
        EXPECT_EQ(CreateDebugger(listener.Endpoint()), std::tuple(kFail, 0U));
    }
}

TEST_F(Broker, ReleasingADebuggerFreesItAndLeavesTheOthers) {
    std::deque<Ide> others;
    for (int i = 0; i < 20; ++i) others.emplace_back(server);
    const std::size_t blocks = LiveHeapBlocks();

    EXPECT_EQ(others[3].ReleaseDebugger(), kOk);
    EXPECT_EQ(others[3].NextEvent().kind, EventKind::Closed);
    EXPECT_LT(LiveHeapBlocks(), blocks);
    for (const Ide& other : others) EXPECT_EQ(other.StartDebugging(), &other == &others[3] ? kFail : kOk);
}

// Nothing is sent to them, so only a look at their connections shows that they have gone.
TEST_F(Broker, IdesThatCrashWhileNothingIsStoppedGiveUpTheirComponentsAndDebuggers) {
    constexpr int kCrashes = 20;
    std::deque<Ide> crashed;
    Ide::Names components;
    for (int i = 0; i < kCrashes; ++i) {
        components.push_back("part" + std::to_string(i));
        ASSERT_EQ(crashed.emplace_back(server).Debug("shop", components.back()), kOk);
        crashed.back().Listener().Reset();
    }
    const std::size_t blocks = LiveHeapBlocks();

    // Half are asked about, and the other half are taken.
    for (int i = 0; i < kCrashes / 2; ++i) EXPECT_EQ(IsBeingDebugged("shop", components[i]), 0U);
    EXPECT_LT(LiveHeapBlocks(), blocks);
    const Ide::Names taken(components.begin() + kCrashes / 2, components.end());
    EXPECT_EQ(ide.SetComponents(Ide::Names(taken.size(), "shop"), taken),
              std::tuple(kOk, Flags(taken.size())));
    for (const Ide& gone : crashed) EXPECT_EQ(gone.StartDebugging(), kFail) << "its debugger is released";
}

TEST_F(Broker, ASecondBrokerTakesOverAndOutlivesTheFirst) {
    ScriptedInstance& instance = StopAt(10);
    const DebugServer second;
    EXPECT_EQ(instance.Join().answers, Numbers{-1});
    EXPECT_EQ(ide.NextEvent().kind, EventKind::Closed);
    EXPECT_THROW(Ide{server}, std::runtime_error);

    server.DestroyServant();
    Ide successor(second);
    ASSERT_EQ(successor.Debug("shop", "cart"), kOk);
    instance.Call();
    EXPECT_EQ(successor.NextEvent(), Registered());
}

TEST_F(Broker, AnInstanceRunsUndebuggedWhenThereIsNoMemoryToRegisterIt) {
    ScriptedInstance& instance = NewInstance();
    bool starved = true;
    for (std::size_t successes = 0; starved; ++successes) {
        FailAllocationAfter(successes);
        const CallLog log = instance.Call();
        starved = StopFailingAllocations();
        EXPECT_EQ(log.lines.size(), 9U);
        EXPECT_EQ(log.notifyResult, starved ? kFail : kOk);
        EXPECT_EQ(IsRegistered(kInstance), !starved);
        EXPECT_EQ(instance.HasHooks(), !starved);
    }
}

}  // namespace
}  // namespace vq::test
