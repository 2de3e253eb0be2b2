// A component that makes events as fast as it can, for tests of IDEs that read them at their own pace.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "standins/ide/ide.h"
#include "standins/vqvm/sample_program.h"
#include "standins/vqvm/scripted_instance.h"

namespace vq::test {

using Clock = std::chrono::steady_clock;

// Each instance of the flood sends these many event messages of this size: registered, returned and ended.
inline constexpr int kEventsPerInstance = 3;
inline constexpr int kMessageSize = 64;
// How long a test waits for what the flood should bring about.
inline constexpr std::chrono::seconds kPatience{180};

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
                      standin::vm::ScriptedInstance instance(standin::vm::CartProgram(), begun + 1);
                      ++begun;
                      instance.Call();
                      hooked = instance.HasHooks();
                  }
                  longest = std::max(longest.load(), Clock::now() - start);
              }
              ended = true;
          }) {}

    // Whether the instance has been begun; false once the flood has ended before it. Waits until it knows.
    bool Begins(standin::Ide::Id instance) const {
        while (begun < instance && !ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return begun >= instance;
    }

    std::atomic<standin::Ide::Id> begun = 0;
    std::atomic<bool> ended = false;
    std::atomic<Clock::duration> longest{};

private:
    std::jthread thread_;
};

}  // namespace vq::test
