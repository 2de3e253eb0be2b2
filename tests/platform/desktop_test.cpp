/*
 * Checks the warning box and the lookup of machine registry keys, using helpers that collect the
 * text of the boxes and put an empty registry in place while a callback runs.
 */
#include "tests/support/desktop.h"

#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "platform/registry.h"

namespace vq::platform {
namespace {

TEST(WarningBox, ShowsItsCaptionAndText) {
    const std::string shown =
        test::WarningBoxesDuring([] { ShowWarningBox(nullptr, u"Caf\u00e9\nclosed", u"Shop"); });
    EXPECT_EQ(shown, "Shop: Caf\u00e9\nclosed\n");
}

TEST(MachineRegistry, HasAKeyOrNot) {
    EXPECT_TRUE(MachineRegistryKeyExists(u"SOFTWARE\\Microsoft"));
    test::WithEmptyMachineRegistry([] { EXPECT_FALSE(MachineRegistryKeyExists(u"SOFTWARE\\Microsoft")); });
}

}  // namespace
}  // namespace vq::platform
