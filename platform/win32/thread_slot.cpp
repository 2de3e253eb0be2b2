#include "platform/thread_slot.h"

#include <windows.h>

namespace vq::platform {

// The loader tells every module of a thread's end, so the clean-up routine is not needed here.
bool ThreadSlot::Acquire(Cleanup /*onThreadEnd*/) {
    const DWORD index = TlsAlloc();
    if (index == TLS_OUT_OF_INDEXES) return false;
    index_ = index;
    return true;
}

void ThreadSlot::Release() {
    if (index_) TlsFree(*index_);
    index_.reset();
}

void* ThreadSlot::Get() const {
    return index_ ? TlsGetValue(*index_) : nullptr;
}

bool ThreadSlot::Set(void* value) const {
    return index_ && TlsSetValue(*index_, value) != FALSE;
}

}  // namespace vq::platform
