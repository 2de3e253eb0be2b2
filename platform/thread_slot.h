#pragma once

#include <cstdint>
#include <optional>

namespace vq::platform {

// One pointer for each thread, null until the thread sets it. The slot owns none of the pointers.
//
// A module takes its slot when it is loaded and gives it back when it is unloaded; Acquire and Release must
// not run beside any other call. Get and Set may be called from any thread.
class ThreadSlot {
public:
    using Cleanup = void (*)(void* value);

    // False when the system has no slot left. Systems that do not tell a module of a thread's end call
    // `onThreadEnd` instead, with the ending thread's pointer when that is not null.
    [[nodiscard]] bool Acquire(Cleanup onThreadEnd);
    void Release();

    // The system's number for the slot, while it is held.
    std::optional<std::uint32_t> Index() const { return index_; }

    // Without a slot, Get gives null and Set fails.
    void* Get() const;
    bool Set(void* value) const;

private:
    std::optional<std::uint32_t> index_;
};

}  // namespace vq::platform
