#include "platform/thread_slot.h"

#include <pthread.h>

namespace vq::platform {

bool ThreadSlot::Acquire(Cleanup onThreadEnd) {
    pthread_key_t key{};
    if (pthread_key_create(&key, onThreadEnd) != 0) return false;
    index_ = key;
    return true;
}

void ThreadSlot::Release() {
    if (index_) pthread_key_delete(*index_);
    index_.reset();
}

void* ThreadSlot::Get() const {
    return index_ ? pthread_getspecific(*index_) : nullptr;
}

bool ThreadSlot::Set(void* value) const {
    return index_ && pthread_setspecific(*index_, value) == 0;
}

}  // namespace vq::platform
