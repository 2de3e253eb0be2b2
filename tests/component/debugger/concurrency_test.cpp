// Meant for ThreadSanitizer, but it finds deadlocks and leaks in any build.
#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "tests/component/debugger/debug_fixture.h"

namespace vq::test {
namespace {

using Concurrency = DebugFixture;

constexpr int kComponentThreads = 32;
constexpr int kCallsPerInstance = 3;
constexpr int kSessionsPerIde = 12;
constexpr int kStopsPerSession = 60;
constexpr int kQuestionsToARunningInstance = 300;

// An IDE that reads nothing, and more events than the connection to it can hold.
constexpr int kTinyReceiveBuffer = 1024;
constexpr int kCallsToFillAConnection = 100'000;
// How long the calls to a component that the IDE debugs may all be held up before a send is known not to end.
constexpr std::chrono::seconds kPatience{40};

// Makes instances of a component, calls them and ends them, until told to finish.
void RunComponents(const Program& program, Ide::Id id, const std::atomic<bool>& finish) {
    while (!finish.load(std::memory_order_relaxed)) {
        ScriptedInstance instance(program, id += kComponentThreads);
        for (int call = 0; call < kCallsPerInstance; ++call) EXPECT_EQ(instance.Call().lines.size(), 9U);
        std::this_thread::yield();
    }
}

// Waits for the calls to end, for as long as each call ends within `kPatience`. The busier the machine, the
// longer the calls take to fill what a connection holds; a send that never ends stops them for good.
bool EndsUnlessACallHangs(std::future<int>& calls, const std::atomic<int>& made) {
    for (int seen = -1; calls.wait_for(kPatience) == std::future_status::timeout; seen = made)
        if (made == seen) return false;
    return true;
}

// Answers whether all went well, which it need not once the session is being ended.
bool InspectAndResume(const Ide& ide, Ide::Id id, int turn) {
    const auto [listed, locals] = ide.GetRemoteVars(id, Category::Locals);
    for (const RemoteVar& local : locals)
        if (local.dimensions > 0) ide.GetRemoteArrayInfo(id, local.ulongValue);
    const auto [walked, depth, frames] = ide.GetCallStack(id);
    ide.AdjustCallStack(id, 1, 0);
    const HRESULT watched = ide.SetWatchpoint(id, turn, "total");
    const HRESULT changed = turn % 2 == 0 ? ide.SetBreakpoints({CartLine(30)}) : ide.UnSetBreakpoints({30});
    const HRESULT resumed = turn % 3 == 0 ? ide.Step(id, StepMode::Into) : ide.Continue(id);
    return listed == kOk && walked == kOk && watched == kOk && changed == kOk && resumed == kOk;
}

// Serves a number of stops. Then it goes on serving while another request thread ends the session.
void RunSession(const DebugServer& server, const std::string& component, bool stopsFirst) {
    Ide ide(server);
    ASSERT_EQ(ide.SetBreakpoints({CartLine(10), CartLine(22)}), kOk);
    ASSERT_EQ(ide.Debug("shop", component), kOk);

    std::jthread ending;
    int stops = 0;
    for (Event event = ide.NextEvent(); event.kind != EventKind::Closed; event = ide.NextEvent()) {
        if (event.kind != EventKind::Stopped) continue;
        const bool served = InspectAndResume(ide, event.first, ++stops);
        EXPECT_TRUE(served || stops > kStopsPerSession);
        if (stops != kStopsPerSession) continue;
        ending = std::jthread([&] {
            EXPECT_EQ(stopsFirst ? ide.StopDebugging() : kOk, kOk);
            EXPECT_EQ(ide.ReleaseDebugger(), kOk);
        });
    }
    EXPECT_GE(stops, kStopsPerSession);
}

TEST_F(Concurrency, ManyComponentsStopAndResumeWhileTwoIdesComeAndGo) {
    ASSERT_EQ(ide.ReleaseDebugger(), kOk);
    Program programs[] = {CartProgram(), CartProgram()};
    programs[1].component = u"till";

    std::atomic<bool> finish = false;
    std::vector<std::jthread> components;
    for (int i = 0; i < kComponentThreads; ++i)
        components.emplace_back([&, i] { RunComponents(programs[i % 2], i, finish); });

    const auto runIde = [this](const std::string& component) {
        for (int session = 0; session < kSessionsPerIde; ++session)
            RunSession(server, component, session % 2 == 0);
    };
    std::future<void> ides[] = {std::async(std::launch::async, runIde, "cart"),
                                std::async(std::launch::async, runIde, "till")};
    for (std::future<void>& finished : ides) EXPECT_NO_THROW(finished.get());

    // The broker goes while the components are still reporting to it.
    EXPECT_EQ(server.DestroyServant(), 0);
    finish = true;
}

// Its thread changes the frames and the variables as it runs, so none of them may be read meanwhile.
TEST_F(Concurrency, ARunningInstanceIsNeitherWalkedNorRead) {
    std::atomic<bool> finish = false;
    std::jthread component([&] {
        ScriptedInstance instance(CartProgram(), kInstance);
        while (!finish.load(std::memory_order_relaxed)) instance.Call();
    });
    ASSERT_EQ(ide.NextEvent(), Registered());
    std::jthread events([this] {
        while (ide.NextEvent().kind != EventKind::Closed) continue;
    });

    for (int asked = 0; asked < kQuestionsToARunningInstance; ++asked) {
        EXPECT_EQ(std::get<0>(ide.GetCallStack(kInstance)), kFail);
        EXPECT_EQ(std::get<0>(ide.GetCurrentStackLocation(kInstance)), kFail);
        EXPECT_EQ(std::get<0>(ide.GetRemoteVars(kInstance, Category::Locals)), kFail);
        EXPECT_EQ(std::get<0>(ide.LookupRemoteVariable(kInstance, "total")), kFail);
    }
    finish = true;
    component.join();
    EXPECT_EQ(ide.ReleaseDebugger(), kOk);
}

// Its sends stall, and hold up what reports to its debugger for a while: then it is let go as if it had left.
TEST_F(Concurrency, AnIdeThatStopsReadingIsLetGoWhileTheOthersGoOn) {
    Program programs[] = {CartProgram(), CartProgram()};
    programs[0].component = u"till";
    programs[1].component = u"desk";
    Ide sleeper(server, kTinyReceiveBuffer);
    ASSERT_EQ(sleeper.Debug("shop", "till"), kOk);

    std::atomic<bool> finish = false;
    std::jthread undebugged([&] { RunComponents(programs[1], 0, finish); });
    std::atomic<int> sessionRounds = 0;
    std::jthread session([&] {
        EXPECT_EQ(ide.SetBreakpoints({CartLine(10)}), kOk);
        try {
            for (Ide::Id id = 1'000'000; !finish.load(); ++id, ++sessionRounds) {
                {
                    ScriptedInstance instance(CartProgram(), id);
                    instance.Start();
                    EXPECT_EQ(ide.NextEvent(), Registered(id));
                    EXPECT_EQ(ide.NextEvent(), Stopped(10, id));
                    EXPECT_EQ(ide.Continue(id), kOk);
                    EXPECT_EQ(ide.NextEvent(), Returned(id));
                    EXPECT_EQ(instance.Join().answers, Numbers{-1});
                }
                EXPECT_EQ(ide.NextEvent(), Ended(id));
            }
        } catch (const std::runtime_error& error) {
            ADD_FAILURE() << "the other IDE: " << error.what();
        }
    });

    std::atomic<int> made = 0;
    std::future<int> filling = std::async(std::launch::async, [&] {
        ScriptedInstance instance(programs[0], kOtherInstance);
        for (int calls = 0; calls < kCallsToFillAConnection; made = ++calls)
            if (const CallLog log = instance.Call(); Failed(log.notifyResult) || Failed(log.eventResult))
                return calls;
        return kCallsToFillAConnection;
    });
    if (!EndsUnlessACallHangs(filling, made)) {
        ADD_FAILURE() << "a send to an IDE that reads nothing did not end";
        sleeper.Listener().Reset();
        EXPECT_EQ(ide.StopDebugging(), kOk);
    }
    EXPECT_LT(filling.get(), kCallsToFillAConnection);
    finish = true;
    session.join();
    undebugged.join();
    EXPECT_GT(sessionRounds.load(), 0);

    ExpectLetGoAfterAFailedSend(sleeper, "till");
}

}  // namespace
}  // namespace vq::test
