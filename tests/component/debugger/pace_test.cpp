// An IDE that reads nothing is let go, and the component that it held up runs on. These tests take a quarter
// of a minute or more each, so they have a program of their own, with a test entry for each suite.
#include <atomic>
#include <chrono>
#include <thread>

#include "tests/component/debugger/debug_fixture.h"
#include "tests/component/debugger/flood.h"

namespace vq::test {
namespace {

using AnIdeThatReadsNothing = DebugFixture;

// How long the server lets a connection on which nothing moves hold up a send.
constexpr std::chrono::seconds kStallLimit{5};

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
