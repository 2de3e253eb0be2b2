#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "sdk/host_memory.h"

namespace vq::kst {

// An error text that any thread may replace while others are still reading the one they were handed.
class LastError {
public:
    // A null text means that the reason is not known.
    void Set(HostPtr<char16_t[]> text);
    void SetConstant(const char16_t* text) noexcept;

    // Null when there is none. Valid until the calling thread asks again, or the object is destroyed.
    const char16_t* HandOut();

private:
    using Text = std::shared_ptr<const char16_t[]>;

    void Replace(Text text) noexcept;

    std::mutex mutex_;
    Text current_;
    std::map<std::thread::id, Text> handedOut_;
};

}  // namespace vq::kst
