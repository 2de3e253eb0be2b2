#include "platform/event.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace vq::platform {

struct Event::State {
    std::mutex mutex;
    std::condition_variable changed;
    bool signalled = false;
};

Event::Event() : state_(std::make_unique<State>()) {}

Event::~Event() = default;

void Event::Signal() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->signalled = true;
    }
    state_->changed.notify_one();
}

bool Event::WaitFor(std::chrono::milliseconds limit) {
    std::unique_lock lock(state_->mutex);
    state_->changed.wait_for(lock, limit, [this] { return state_->signalled; });
    return std::exchange(state_->signalled, false);
}

}  // namespace vq::platform
