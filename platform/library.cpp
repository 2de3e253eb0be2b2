#include "platform/library.h"

namespace vq::platform {

Library& Library::operator=(Library&& other) noexcept {
    if (this != &other) {
        Unload();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

void Library::Unload() {
    if (handle_) UnloadModule(std::exchange(handle_, nullptr));
}

}  // namespace vq::platform
