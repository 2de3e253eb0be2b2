#include "component/last_error.h"

namespace vq::kst {

void LastError::Set(HostPtr<char16_t[]> text) {
    Replace(std::move(text));
}

// Points at the text without owning it, which needs no memory.
void LastError::SetConstant(const char16_t* text) noexcept {
    Replace(Text(Text(), text));
}

void LastError::Replace(Text text) noexcept {
    const std::lock_guard lock(mutex_);
    current_.swap(text);
}

const char16_t* LastError::HandOut() {
    const std::lock_guard lock(mutex_);
    return (handedOut_[std::this_thread::get_id()] = current_).get();
}

}  // namespace vq::kst
