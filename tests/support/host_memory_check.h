// Holds a test to the accounts of the vqshr stand-in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standins/vqshr/control.h"

namespace vq::test {

// Fails the test when, at the end of its life, the runtime's memory has leaked or been misused. Make it a
// fixture's first member, so that it outlives the pools and libraries.
class HostMemoryCheck {
public:
    HostMemoryCheck() = default;
    HostMemoryCheck(const HostMemoryCheck&) = delete;
    HostMemoryCheck& operator=(const HostMemoryCheck&) = delete;

    ~HostMemoryCheck() {
        standin::StopFailingAllocations();
        EXPECT_EQ(standin::LiveHeapBlocks(), blocksBefore_) << "blocks of the global allocator have leaked";
        EXPECT_EQ(standin::TakeFaults(), std::vector<std::string>());
    }

private:
    std::size_t blocksBefore_ = standin::LiveHeapBlocks();
};

// Runs `attempt` with its first host allocation failing, then its second, and so on until none is left to
// fail. `attempt` answers whether it succeeded, and must succeed only that last time.
template <typename Attempt>
void ExpectFailureForEachAllocation(Attempt attempt) {
    for (std::size_t successes = 0;; ++successes) {
        SCOPED_TRACE("allocation " + std::to_string(successes));
        const HostMemoryCheck check;
        standin::FailAllocationAfter(successes);
        const bool succeeded = attempt();
        const bool starved = standin::StopFailingAllocations();
        EXPECT_NE(succeeded, starved);
        if (starved) continue;
        EXPECT_GT(successes, 0U) << "the attempt allocates nothing";
        return;
    }
}

}  // namespace vq::test
