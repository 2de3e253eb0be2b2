/*
 * Checks that a slot refuses values until it is acquired, keeps a separate pointer for each
 * thread, starts as null in a new thread, and reads as null again after its release.
 */
#include "platform/thread_slot.h"

#include <gtest/gtest.h>

#include <thread>

namespace vq::platform {
namespace {

TEST(ThreadSlot, HoldsOnePointerForEachThreadWhileItIsHeld) {
    int mine = 0;
    int theirs = 0;
    ThreadSlot slot;
    EXPECT_FALSE(slot.Set(&mine));

    ASSERT_TRUE(slot.Acquire(nullptr));
    EXPECT_TRUE(slot.Set(&mine));
    std::thread([&] {
        EXPECT_EQ(slot.Get(), nullptr);
        slot.Set(&theirs);
        EXPECT_EQ(slot.Get(), &theirs);
    }).join();
    EXPECT_EQ(slot.Get(), &mine);

    slot.Release();
    EXPECT_EQ(slot.Get(), nullptr);
}

}  // namespace
}  // namespace vq::platform
