#pragma once

#include <chrono>
#include <memory>

namespace vq::platform {

// An auto-reset event: it starts out not signalled, and each signal ends one wait, now or later. Any thread
// may use it, but it must outlive every call into it.
class Event {
public:
    // Throws std::bad_alloc when the system has no event to give.
    Event();
    ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Signal();

    // False when the time ran out before a signal came.
    [[nodiscard]] bool WaitFor(std::chrono::milliseconds limit);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vq::platform
