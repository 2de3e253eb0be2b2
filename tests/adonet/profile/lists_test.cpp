/*
 * Checks when the module fetches the names for its lists and where it cuts them off. Each test
 * opens the connection page more than once in the same loaded module while the source of the names
 * fails, is empty, gives too many or goes away. Namespaces and providers are kept for later
 * dialogs once some have been found, but data sources are fetched anew for each dialog.
 */
#include <gmock/gmock.h>

#include "platform/text.h"
#include "tests/adonet/profile/profile_dialog.h"
#include "tests/support/desktop.h"
#include "tests/support/scripted_bridge.h"

namespace vq::test {
namespace {

using testing::ElementsAre;

constexpr std::int32_t kConnection = 0;

using ProfileLists = ProfileTest;

TEST_F(ProfileLists, NamespacesAreAskedForUntilSomeAreFound) {
    ScriptedBridge bridge;
    bridge.RefuseCreation(u"No runtime.");
    std::optional<ProfileDialog> dialog;
    // The failure warns twice, leaves the list empty and is not remembered: the next dialog asks
    // again.
    EXPECT_EQ(WarningBoxesDuring([&] { dialog.emplace(module_, kConnection); }),
              "Error: No runtime.\nError: Failed to get ADO.NET 2.0 drivers\n");
    EXPECT_THAT(dialog->Items("Namespace"), ElementsAre());

    std::vector<Variant> names;
    // Sixty names of 1 + 3 + 200 = 204 characters exceed both the number and the length that the
    // list takes.
    for (int number = 100; number < 160; ++number)
        names.emplace_back(u"X" + platform::NumberText(number) + std::u16string(200, u'x'));
    bridge.Answer(Slot::GetProviderNamespaces, {60, SafeArray::Take(names)});
    // Drops the calls logged so far, so that the check at the end sees just those of the two
    // openings.
    bridge.TakeLog();
    for (int opening = 0; opening < 2; ++opening) {
        dialog.emplace(module_, kConnection);
        ASSERT_EQ(dialog->Items("Namespace").size(), 50U);
        // Four names of the module's own and X100 to X145 make up the 50, and X sorts last. Each
        // long name is cut to 4 + 45 = 49 characters.
        EXPECT_EQ(dialog->Items("Namespace").back(), "X145" + std::string(45, 'x'));
    }
    // One call for two openings: the second used the names kept from the first.
    EXPECT_THAT(bridge.TakeLog(), ElementsAre("GetProviderNamespaces()"));
}

TEST_F(ProfileLists, ProvidersAreAskedForUntilSomeAreFound) {
    const Profile oleDb = {{"Namespace", "System.Data.OleDb"}};
    std::optional<ProfileDialog> dialog;
    const auto open = [&] {
        return WarningBoxesDuring([&] { dialog.emplace(module_, kConnection, oleDb); });
    };
    EXPECT_EQ(open(), "ADODB.Net: Unable to load VQOLE Interface\n");
    {
        // The interface stays loaded to the end of the block. It yields no providers and no
        // warning, and the empty result is not kept.
        const platform::Library library("entryless/vqole.dll");
        EXPECT_EQ(open(), "");
        EXPECT_THAT(dialog->Items("Provider"), ElementsAre());
    }
    {
        const platform::Library library("crowded/vqole.dll");
        EXPECT_EQ(open(), "");
    }
    // With the interface gone, the providers in the next dialog can only be those the module has
    // kept. It took 100 of the 250 offered, name 1000 to name 1099.
    EXPECT_FALSE(platform::FindLoadedModule("vqole.dll"));
    EXPECT_EQ(open(), "");
    ASSERT_EQ(dialog->Items("Provider").size(), 100U);
    EXPECT_EQ(dialog->Items("Provider").back(), "name 1099");
}

TEST_F(ProfileLists, DataSourcesAreAskedForOnceInEachDialog) {
    const Profile odbc = {{"Namespace", "System.Data.Odbc"}};
    platform::Library library("crowded/vqodb.dll");
    std::optional<ProfileDialog> dialog(std::in_place, module_, kConnection, odbc);
    // The dialog has its data sources by now. Reading Namespace again must not fetch them again,
    // which would bring the warning seen further down.
    library.Unload();
    EXPECT_EQ(WarningBoxesDuring([&] { dialog->Read("Namespace"); }), "");
    // These are name 1000 to name 1198. The two nameless entries that the interface puts in front
    // do not show up as items.
    ASSERT_EQ(dialog->Items("DataSource").size(), 199U);
    EXPECT_EQ(dialog->Items("DataSource").back(), "name 1198");

    EXPECT_EQ(WarningBoxesDuring([&] { dialog.emplace(module_, kConnection, odbc); }),
              "ADODB.Net: Unable to load VQODB Interface\n");
    EXPECT_THAT(dialog->Items("DataSource"), ElementsAre());
}

}  // namespace
}  // namespace vq::test
