/*
 * Shows that an event holds at most one pending signal, which a successful wait uses up, and that
 * a signal reaches a wait on another thread.
 */
#include "platform/event.h"

#include <gtest/gtest.h>

#include <thread>

namespace vq::platform {
namespace {

using namespace std::chrono_literals;

TEST(Event, KeepsOneSignalForOneWait) {
    Event event;
    EXPECT_FALSE(event.WaitFor(1ms));
    event.Signal();
    event.Signal();
    EXPECT_TRUE(event.WaitFor(0ms));
    EXPECT_FALSE(event.WaitFor(0ms));
}

TEST(Event, WakesAnotherThread) {
    Event request;
    Event reply;
    // Declared after both events, so it is joined before they are destroyed.
    const std::jthread echo([&] {
        if (request.WaitFor(30s)) reply.Signal();
    });
    request.Signal();
    EXPECT_TRUE(reply.WaitFor(30s));
}

}  // namespace
}  // namespace vq::platform
