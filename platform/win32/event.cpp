#include "platform/event.h"

#include <windows.h>

#include <new>

namespace vq::platform {

struct Event::State {
    HANDLE handle = CreateEventW(nullptr, /*bManualReset=*/FALSE, /*bInitialState=*/FALSE, nullptr);
};

Event::Event() : state_(std::make_unique<State>()) {
    if (!state_->handle) throw std::bad_alloc();
}

Event::~Event() {
    CloseHandle(state_->handle);
}

void Event::Signal() {
    SetEvent(state_->handle);
}

bool Event::WaitFor(std::chrono::milliseconds limit) {
    return WaitForSingleObject(state_->handle, static_cast<DWORD>(limit.count())) == WAIT_OBJECT_0;
}

}  // namespace vq::platform
