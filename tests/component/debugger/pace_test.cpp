// An IDE on a slow link is served at its own pace, and one that reads nothing is let go. Each test takes half
// a minute or more, so they have a program of their own.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/component/debugger/debug_fixture.h"

namespace vq::test {
namespace {

using Clock = std::chrono::steady_clock;
using AnIdeThatReadsSteadily = DebugFixture;
using AnIdeThatReadsNothing = DebugFixture;

// The slowest pace that can be told from a stall. With the system's receive buffer, the IDE's system reopens
// its window only after much of the buffer has been read, which at this pace takes about 4 seconds, and the
// server sees nothing move meanwhile.
constexpr int kSteadyBytesPerSecond = 32 << 10;
constexpr std::chrono::seconds kSession{30};
// How long the server lets a connection on which nothing moves hold up a send.
constexpr std::chrono::seconds kStallLimit{5};
constexpr std::chrono::seconds kPatience{180};
constexpr int kMessageSize = 64;

// Makes instances of "shop/cart" one after the other, each called once, until told to finish or until nobody
// debugs them. Each instance that it begins is also ended. Records how long the longest took from start to
// end.
class Flood {
public:
    explicit Flood(const std::atomic<bool>& finish)
        : thread_([this, &finish] {
              for (bool hooked = true; hooked && !finish.load();) {
                  const Clock::time_point start = Clock::now();
                  {
                      ScriptedInstance instance(CartProgram(), begun + 1);
                      ++begun;
                      instance.Call();
                      hooked = instance.HasHooks();
                  }
                  longest = std::max(longest.load(), Clock::now() - start);
              }
              ended = true;
          }) {}

    // Whether the instance has been begun; false once the flood has ended before it. Waits until it knows.
    bool Begins(Ide::Id instance) const {
        while (begun < instance && !ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return begun >= instance;
    }

    std::atomic<Ide::Id> begun = 0;
    std::atomic<bool> ended = false;
    std::atomic<Clock::duration> longest{};

private:
    std::jthread thread_;
};

// The component makes events faster than the IDE reads them. Once it has had to wait for the IDE, or is far
// ahead of it, the session is timed from then.
TEST_F(AnIdeThatReadsSteadily, KeepsItsSessionAndGetsEveryEventInOrder) {
    constexpr std::chrono::seconds kHeldUp{1};
    // More than the IDE's system holds, so that the rest waits at the server's end.
    constexpr std::int64_t kFarAhead = 2 << 20;
    constexpr int kEventsPerInstance = 3;
    std::atomic<bool> finish = false;
    Flood flood(finish);
    const Clock::time_point start = Clock::now();
    std::optional<Clock::time_point> full;
    std::int64_t bytesRead = 0;
    bool inOrder = true;
    for (Ide::Id expected = 1; inOrder && flood.Begins(expected); ++expected) {
        for (const Event& event : {Registered(expected), Returned(expected), Ended(expected)}) {
            const Event received = ide.NextEvent();
            inOrder = received == event;
            EXPECT_EQ(received, event);
            if (!inOrder) break;
            bytesRead += kMessageSize;
            // Once the session is over, what is left is read at once.
            if (!finish)
                std::this_thread::sleep_until(start +
                                              bytesRead * std::chrono::seconds(1) / kSteadyBytesPerSecond);
        }
        const Clock::time_point now = Clock::now();
        const std::int64_t ahead =
            std::int64_t{flood.begun.load()} * kEventsPerInstance * kMessageSize - bytesRead;
        if (!full && (flood.longest.load() >= kHeldUp || ahead >= kFarAhead)) full = now;
        if (full ? now - *full >= kSession : now - start >= kPatience) finish = true;
    }
    finish = true;

    EXPECT_TRUE(full.has_value()) << "the component never got ahead of the IDE";
    EXPECT_EQ(ide.StartDebugging(), kOk) << "the session goes on";
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{}) << "no send failed";
}

TEST_F(AnIdeThatReadsNothing, IsLetGoWithinAFewTimesTheLimit) {
    std::atomic<bool> finish = false;
    {
        Flood flood(finish);
        const Clock::time_point start = Clock::now();
        while (!flood.ended && Clock::now() - start < kPatience)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(flood.ended) << "the IDE was never let go";
        finish = true;
        EXPECT_LT(flood.longest.load(), 3 * kStallLimit) << "it held up the component too long";
    }
    ExpectLetGoAfterAFailedSend(ide, "cart");
}

}  // namespace
}  // namespace vq::test
