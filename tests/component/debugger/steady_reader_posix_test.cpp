// An IDE on a slow link is served at its own pace. Under Wine, and under ThreadSanitizer on a busy machine, a
// component makes events barely faster than that pace, and so it may never get ahead of the IDE; the
// platform's own tests show that a send to a steady reader goes on there too.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/component/debugger/debug_fixture.h"
#include "tests/component/debugger/flood.h"

namespace vq::test {
namespace {

using AnIdeThatReadsSteadily = DebugFixture;

// The slowest pace that can be told from a stall. With the system's receive buffer, the IDE's system reopens
// its window only after much of the buffer has been read, which at this pace takes about 4 seconds, and the
// server sees nothing move meanwhile.
constexpr int kSteadyBytesPerSecond = 32 << 10;
constexpr std::chrono::seconds kSession{30};
// The system's first receive buffer, 128 KB, which the system counts twice what it is asked for. Held at
// that, since a system that lets it grow, as one may for a reader that catches up after a lag, takes longer
// to reopen it, and then this pace cannot be told from a stall.
constexpr int kSystemFirstReceiveBuffer = 64 << 10;

// The component makes events faster than the IDE reads them. Once it has had to wait for the IDE, or is far
// ahead of it, the session is timed from then.
TEST_F(AnIdeThatReadsSteadily, KeepsItsSessionAndGetsEveryEventInOrder) {
    constexpr std::chrono::seconds kHeldUp{1};
    // More than the IDE's system holds, so that the rest waits at the server's end.
    constexpr std::int64_t kFarAhead = 2 << 20;
    ASSERT_EQ(ide.ReleaseDebugger(), kOk);
    Ide reader(server);
    reader.Listener().HoldReceiveBuffer(kSystemFirstReceiveBuffer);
    ASSERT_EQ(reader.Debug("shop", "cart"), kOk);
    std::atomic<bool> finish = false;
    Flood flood(finish);
    const Clock::time_point start = Clock::now();
    std::optional<Clock::time_point> full;
    std::int64_t bytesRead = 0;
    bool inOrder = true;
    for (Ide::Id expected = 1; inOrder && flood.Begins(expected); ++expected) {
        for (const Event& event : {Registered(expected), Returned(expected), Ended(expected)}) {
            const Event received = reader.NextEvent();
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
    EXPECT_EQ(reader.StartDebugging(), kOk) << "the session goes on";
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{}) << "no send failed";
}

}  // namespace
}  // namespace vq::test
