#pragma once

#include <cstdint>

namespace vq::soap {

// A date and a time in the parts that the runtime takes and gives. They need not make a real moment.
struct CalendarTime {
    std::int16_t year = 0;
    std::int16_t month = 0;
    std::int16_t day = 0;
    std::int16_t hour = 0;
    std::int16_t minute = 0;
    double seconds = 0;

    bool operator==(const CalendarTime&) const = default;
};

}  // namespace vq::soap
