/*
 * Checks that the UTC offset and the user's formats come from the environment variables TZ and
 * LC_ALL, which each test sets for a scope, and that reading them leaves the process's own locale
 * as it was.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "platform/local_time.h"
#include "platform/user_locale.h"
#include "tests/support/scoped_variable.h"

namespace vq::platform {
namespace {

using namespace std::chrono_literals;

TEST(LocalTime, FollowsTheZoneAndCountsDaylightSaving) {
    {
        // POSIX zones count hours west of Greenwich as positive, so WEST3 is three hours behind
        // UTC.
        const test::ScopedVariable zone("TZ", "WEST3");
        EXPECT_EQ(CurrentUtcOffset(), -3h);
    }
    // Summer time runs from two days before 1 January to three days after 31 December begins, so
    // it holds on any date and adds one hour to -3.
    const test::ScopedVariable alwaysSummer("TZ", "WEST3SUMMER,J1/-48,J365/72");
    EXPECT_EQ(CurrentUtcOffset(), -2h);
}

TEST(UserLocale, FollowsTheEnvironmentAndLeavesTheProcessAlone) {
    const struct {
        const char* name;
        const char16_t* decimalPoint;
        DateOrder order;
        const char16_t* dateSeparator;
        const char16_t* timeSeparator;
    } cases[] = {
        {"en_US.UTF-8", u".", DateOrder::MonthDayYear, u"/", u":"},
        {"de_DE.UTF-8", u",", DateOrder::DayMonthYear, u".", u":"},
        {"fi_FI.UTF-8", u",", DateOrder::DayMonthYear, u".", u"."},
        {"sv_SE.UTF-8", u",", DateOrder::YearMonthDay, u"-", u":"},
        {"not_INSTALLED", u".", DateOrder::MonthDayYear, u"/", u":"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        const test::ScopedVariable locale("LC_ALL", expected.name);
        EXPECT_EQ(UserDecimalPoint(), expected.decimalPoint);
        EXPECT_EQ(UserDateOrder(), expected.order);
        EXPECT_EQ(UserDateSeparator(), expected.dateSeparator);
        EXPECT_EQ(UserTimeSeparator(), expected.timeSeparator);
        // Changing the global locale would alter number formatting in the whole process.
        EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    }
}

}  // namespace
}  // namespace vq::platform
