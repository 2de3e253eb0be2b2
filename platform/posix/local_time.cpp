#include "platform/local_time.h"

#include <ctime>

namespace vq::platform {

std::chrono::seconds CurrentUtcOffset() {
    // localtime_r alone need not notice that the zone has changed since its first call.
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return std::chrono::seconds(localtime_r(&now, &local) != nullptr ? local.tm_gmtoff : 0);
}

}  // namespace vq::platform
