/*
 * Checks that under a German numeric locale a double is still written with a point, and is read
 * with either a point or a comma.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "tests/support/offline_service.h"
#include "tests/support/scoped_variable.h"

namespace vq::soap {
namespace {

using standin::Value;

TEST(DecimalComma, IsReadButNeverWritten) {
    const test::ScopedVariable locale("LC_ALL", "de_DE.UTF-8");
    ASSERT_NE(std::setlocale(LC_NUMERIC, ""), nullptr);

    test::OfflineService service;
    EXPECT_EQ(service.Send("double", "xsd:double p", 1.5), R"(<p xsi:type="xsd:double">1.5</p>)");
    EXPECT_EQ(service.Receive("double", "xsd:double p", "<p>1.5</p>"), Value(1.5));
    EXPECT_EQ(service.Receive("double", "xsd:double p", "<p>1,5</p>"), Value(1.5));
    // The message quotes a comma for the point that was sent, so the text is adapted to the locale
    // before it is converted.
    EXPECT_EQ(service.Receive("double", "xsd:double p", "<p>1.5x</p>"),
              test::Error("Could not convert string to floating point: '1,5x'"));
    // The locale belongs to the whole process and would otherwise reach later tests.
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace vq::soap
