// The time zone of the machine.
#pragma once

#include <chrono>

namespace vq::platform {

// Local time minus UTC at this moment, daylight saving included. Any thread may call it.
std::chrono::seconds CurrentUtcOffset();

}  // namespace vq::platform
