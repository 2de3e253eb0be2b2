// CTest runs this program in the zone of India and without a locale.
#include <gtest/gtest.h>

#include "platform/local_time.h"
#include "platform/user_locale.h"

namespace vq::platform {
namespace {

using namespace std::chrono_literals;

TEST(LocalTime, IsAheadOfUtcInTheEast) {
    EXPECT_EQ(CurrentUtcOffset(), 5h + 30min);
}

TEST(UserLocale, IsAmericanByDefault) {
    EXPECT_EQ(UserDecimalPoint(), u".");
    EXPECT_EQ(UserDateOrder(), DateOrder::MonthDayYear);
    EXPECT_EQ(UserDateSeparator(), u"/");
    EXPECT_EQ(UserTimeSeparator(), u":");
}

}  // namespace
}  // namespace vq::platform
