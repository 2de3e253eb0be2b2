#include "platform/local_time.h"

#include <windows.h>

#include <bit>
#include <cstdint>

namespace vq::platform {

std::chrono::seconds CurrentUtcOffset() {
    using FileTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    FILETIME utc{};
    FILETIME local{};
    GetSystemTimeAsFileTime(&utc);
    if (!FileTimeToLocalFileTime(&utc, &local)) return std::chrono::seconds(0);
    const FileTimeTicks offset(std::bit_cast<std::int64_t>(local) - std::bit_cast<std::int64_t>(utc));
    return std::chrono::duration_cast<std::chrono::seconds>(offset);
}

}  // namespace vq::platform
