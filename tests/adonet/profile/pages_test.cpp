/*
 * Plays the user on the connection, transaction and syntax pages and compares answers, controls
 * and saved values. A ProfileDialog opens a page, with or without a stored profile, and each
 * choice, text or tick goes to the key's handler, which may also change other keys and controls.
 * In the answers checked here, 1 goes with a newly stored value, 0 with one that is unchanged,
 * cleared or left at its default, and -1 with a lack of memory.
 */
#include <gmock/gmock.h>

#include "tests/adonet/profile/profile_dialog.h"
#include "tests/support/desktop.h"
#include "tests/support/scripted_bridge.h"

namespace vq::test {
namespace {

using testing::ElementsAre;

constexpr std::int32_t kConnection = 0;
constexpr std::int32_t kTransaction = 2;
constexpr std::int32_t kSyntax = 3;

class ProfilePages : public ProfileTest {
protected:
    // Both interfaces stay loaded for the whole test, so that opening a page or changing the
    // namespace finds them.
    platform::Library oleDb_{"interfaces/vqole.dll"};
    platform::Library odbc_{"interfaces/vqodb.dll"};
};

TEST_F(ProfilePages, TheNamespaceDecidesWhichControlsApply) {
    ScriptedBridge bridge;
    bridge.Answer(
        Slot::GetProviderNamespaces,
        {4, Row({u"System.Data.Odbc", u"Pellora.Data.SQLPellora", u"IBM.Data.Db2", u"System.Data.OleDb"})});
    ProfileDialog dialog(module_, kConnection);
    // Four names are the module's own and four come from the bridge. System.Data.OleDb is in both
    // sets and is listed twice, since duplicates are not removed. The order is that of the sorted
    // list, not of the answer.
    EXPECT_THAT(dialog.Items("Namespace"),
                ElementsAre("IBM.Data.Db2", "Oracle.DataAccess.Client", "Pellora.Data.SQLPellora",
                            "System.Data.Odbc", "System.Data.OleDb", "System.Data.OleDb",
                            "System.Data.SqlClient", "Tolvarn.Data.OrvClient"));

    // These controls are out of use for the namespaces below other than System.Data.OleDb, which
    // has Provider and DataLink Enable. The names follow the order of the page's keys, as
    // Unavailable() lists them.
    const std::string noDataLink = "Provider, DataLink Enable, Datalink, DataLink Browse, ";
    const struct {
        std::string name;
        std::string unavailable;
        std::vector<std::string> releases;
        std::string database;
    } cases[] = {
        {"Oracle.DataAccess.Client", noDataLink + "Database", {"2.102.2.20", "2.111.6.20"}, ""},
        {"System.Data.OleDb", "Datalink, DataLink Browse, CONNECTAS, ADORelease", {}, "db"},
        {"Tolvarn.Data.OrvClient", noDataLink + "CONNECTAS", {"1.1.670.0", "1.15.325.0"}, "db"},
        {"System.Data.SqlClient", noDataLink + "CONNECTAS, ADORelease", {}, "db"},
        {"IBM.Data.Db2", noDataLink + "CONNECTAS, ADORelease", {}, "db"},
        {"Pellora.Data.SQLPellora", noDataLink + "Database, CONNECTAS, ADORelease", {}, ""},
        {"System.Data.Odbc", noDataLink + "Database, CONNECTAS, ADORelease", {}, ""},
    };
    // Typed once, because it has to outlast each change of namespace. Database is typed again in
    // each round, because some namespaces empty it.
    dialog.Type("DataSource", "server");
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        dialog.Type("Database", "db");
        EXPECT_EQ(dialog.Choose("Namespace", expected.name), 1);
        EXPECT_EQ(dialog.Save().at("Namespace"), expected.name);
        EXPECT_EQ(dialog.Unavailable(), expected.unavailable);
        EXPECT_EQ(dialog.Items("ADORelease"), expected.releases);
        // Empty exactly where Database is among the unavailable controls: a namespace that has no
        // use for the key also clears its text.
        EXPECT_EQ(dialog.Text("Database"), expected.database);
        EXPECT_EQ(dialog.Text("DataSource"), "server");
    }
}

TEST_F(ProfilePages, AnOracleProfileIsSavedReopenedAndChanged) {
    const Profile saved = {
        {"Namespace", "Oracle.DataAccess.Client"}, {"CONNECTAS", "SYSDBA"}, {"ADORelease", "2.111.6.20"}};
    {
        ProfileDialog dialog(module_, kConnection);
        dialog.Choose("Namespace", "Oracle.DataAccess.Client");
        EXPECT_THAT(dialog.Items("CONNECTAS"), ElementsAre("Default", "SYSDBA", "SYSOPER"));
        // Default stands for no value, so reading it stores nothing.
        EXPECT_EQ(dialog.Read("CONNECTAS"), 0);
        // The list does not contain "proxy", but the control also takes typed text.
        EXPECT_EQ(dialog.Type("CONNECTAS", "proxy"), 1);
        EXPECT_EQ(dialog.Choose("CONNECTAS", "SYSDBA"), 1);
        EXPECT_EQ(dialog.Choose("ADORelease", "2.111.6.20"), 1);
        EXPECT_EQ(dialog.Save(), saved);
    }
    // A new dialog gets only the saved profile, so what it shows must come from there and not from
    // the first dialog.
    ProfileDialog dialog(module_, kConnection, saved);
    for (const auto& [key, value] : saved) EXPECT_EQ(dialog.Text(key), value);

    dialog.Choose("Namespace", "Tolvarn.Data.OrvClient");
    EXPECT_EQ(dialog.Save(), (Profile{{"Namespace", "Tolvarn.Data.OrvClient"}}));
}

TEST_F(ProfilePages, OleDbOffersItsProviders) {
    ProfileDialog dialog(module_, kConnection);
    dialog.Choose("Namespace", "System.Data.OleDb");
    EXPECT_THAT(dialog.Items("Provider"), ElementsAre("OraOLEDB.Oracle", "SQLOLEDB"));
    EXPECT_EQ(dialog.Choose("Provider", "SQLOLEDB"), 1);
    // A second reading finds the same provider and answers 0, yet the value stays stored.
    EXPECT_EQ(dialog.Read("Provider"), 0);
    EXPECT_EQ(dialog.Save().at("Provider"), "SQLOLEDB");

    dialog.Choose("Namespace", "System.Data.SqlClient");
    // Leaving System.Data.OleDb empties the list and removes the stored provider too.
    EXPECT_THAT(dialog.Items("Provider"), ElementsAre());
    EXPECT_FALSE(dialog.Save().contains("Provider"));
}

TEST_F(ProfilePages, AProviderThatIsNotInstalledStaysInTheProfile) {
    const Profile saved = {{"Namespace", "System.Data.OleDb"}, {"Provider", "Elsewhere.1"}};
    ProfileDialog dialog(module_, kConnection, saved);
    // The list offers only OraOLEDB.Oracle and SQLOLEDB, so the control cannot have Elsewhere.1
    // selected. Reading it in that state must not wipe the stored name.
    dialog.Read("Provider");
    EXPECT_EQ(dialog.Save(), saved);
}

TEST_F(ProfilePages, OdbcOffersTheDriverManagersDataSourcesAndTakesAnyOther) {
    ProfileDialog dialog(module_, kConnection, {{"Namespace", "System.Data.Odbc"}, {"DataSource", "orders"}});
    // Other data sources may be listed as well, so only these two are required.
    EXPECT_THAT(dialog.Items("DataSource"), testing::IsSupersetOf({"Archive", "Orders"}));
    // The stored "orders" finds the listed "Orders" regardless of case, and the listed spelling is
    // shown.
    EXPECT_EQ(dialog.Text("DataSource"), "Orders");
    EXPECT_EQ(dialog.Type("DataSource", "Other"), 1);
    EXPECT_EQ(dialog.Save().at("DataSource"), "Other");
    // An empty text removes the key from the profile and is answered with 0.
    EXPECT_EQ(dialog.Type("DataSource", ""), 0);
    EXPECT_FALSE(dialog.Save().contains("DataSource"));
}

TEST_F(ProfilePages, ATrustedConnectionHasNoLogin) {
    const Profile saved = {{"Namespace", "System.Data.SqlClient"}, {"TrustedConnection", "1"}};
    const auto loginIsOff = testing::HasSubstr("LogId, LogPass");
    {
        ProfileDialog dialog(module_, kConnection,
                             {{"Namespace", "System.Data.SqlClient"}, {"LogId", "sa"}, {"LogPass", "pw"}});
        EXPECT_EQ(dialog.Tick("TrustedConnection"), 1);
        EXPECT_THAT(dialog.Unavailable(), loginIsOff);
        // The handler of TrustedConnection clears two keys besides its own and marks each as
        // changed, which gives 1 + 1.
        EXPECT_EQ(dialog.Key("LogId").changed + dialog.Key("LogPass").changed, 2);
        EXPECT_EQ(dialog.Save(), saved);
    }
    ProfileDialog dialog(module_, kConnection, saved);
    EXPECT_TRUE(dialog.IsTicked("TrustedConnection"));
    EXPECT_THAT(dialog.Unavailable(), loginIsOff);
    // The tick goes on blocking the login under another namespace that has one.
    dialog.Choose("Namespace", "System.Data.OleDb");
    EXPECT_THAT(dialog.Unavailable(), loginIsOff);

    // Without the tick the key has no value at all, so the saved profile lacks it instead of
    // holding a "0".
    EXPECT_EQ(dialog.Tick("TrustedConnection", false), 0);
    EXPECT_THAT(dialog.Unavailable(), testing::Not(loginIsOff));
    EXPECT_FALSE(dialog.Save().contains("TrustedConnection"));
}

TEST_F(ProfilePages, ADataLinkFileIsTypedOrPicked) {
    ProfileDialog dialog(module_, kConnection, {{"Namespace", "System.Data.OleDb"}, {"Datalink", "old.udl"}});
    // The stored file alone sets this tick, which in turn makes Datalink and DataLink Browse
    // available.
    EXPECT_TRUE(dialog.IsTicked("DataLink Enable"));
    EXPECT_EQ(dialog.Unavailable(), "CONNECTAS, ADORelease");

    EXPECT_EQ(dialog.Read("DataLink Browse"), 0);  // there is no Data Links dialog
    EXPECT_EQ(dialog.Text("Datalink"), "old.udl");
    dialog.Window().OfferDataLinkFile(u"C:\\new.udl");
    // Browse only puts the picked file into the control of Datalink and has no value of its own,
    // hence 0. The file is stored when Datalink itself is read, which answers 1.
    EXPECT_EQ(dialog.Read("DataLink Browse"), 0);
    EXPECT_EQ(dialog.Read("Datalink"), 1);
    EXPECT_EQ(dialog.Save().at("Datalink"), "C:\\new.udl");

    // Taking the tick away clears the file name and blocks both controls; setting it again opens
    // them for typing.
    EXPECT_EQ(dialog.Tick("DataLink Enable", false), 0);
    EXPECT_EQ(dialog.Text("Datalink"), "");
    EXPECT_EQ(dialog.Unavailable(), "Datalink, DataLink Browse, CONNECTAS, ADORelease");
    EXPECT_EQ(dialog.Tick("DataLink Enable"), 0);
    EXPECT_EQ(dialog.Type("Datalink", "typed.udl"), 1);
}

TEST_F(ProfilePages, AFixedListShowsLabelsAndStoresCodesButNeverItsDefault) {
    // Each pair in others is a label as shown and the code stored for it: "Read Committed" is
    // saved as "RC".
    const struct {
        std::int32_t page;
        std::string key;
        std::string defaultLabel;
        std::vector<std::pair<std::string, std::string>> others;
    } lists[] = {
        {kTransaction,
         "Isolation",
         "Default",
         {{"Read Uncommitted", "RU"},
          {"Read Committed", "RC"},
          {"Repeatable Read", "RR"},
          {"Serializable Transactions", "TS"},
          {"Chaos", "TC"},
          {"Snapshot", "SS"}}},
        {kSyntax, "OJSyntax", "ANSI_Escape", {{"ANSI", "ANSI"}, {"VQ", "VQ"}}},
    };
    for (const auto& [page, key, defaultLabel, others] : lists) {
        // With nothing stored the default label is shown.
        EXPECT_EQ(ProfileDialog(module_, page).Text(key), defaultLabel);
        for (const auto& [label, code] : others) {
            ProfileDialog dialog(module_, page, {{key, code}});
            EXPECT_EQ(dialog.Text(key), label);
            // Going back to the default removes the key, so a profile without it and one at its
            // default are the same.
            EXPECT_EQ(dialog.Choose(key, defaultLabel), 0);
            EXPECT_EQ(dialog.Save(), Profile());
            EXPECT_EQ(dialog.Choose(key, label), 1);
            EXPECT_EQ(dialog.Save(), (Profile{{key, code}}));
        }
    }
}

TEST_F(ProfilePages, AHandlerWithoutMemoryLeaksNothing) {
    for (const char* name : {"System.Data.OleDb", "System.Data.Odbc"}) {
        bool starved = true;
        // Each round lets one more allocation succeed than the last, so the failure moves through
        // the handler step by step. The loop ends with the first round in which nothing failed.
        for (std::size_t successes = 0; starved; ++successes) {
            // Declared before the dialog and so destroyed after it, when the dialog has given back
            // its memory.
            const HostMemoryCheck check;
            // A freshly loaded module has kept no lists, so each round has to make the same
            // allocations again.
            module_.Unload();
            module_ = platform::Library("vqado.dll");
            ProfileDialog dialog(module_, kConnection);
            std::int32_t answer = 0;
            WarningBoxesDuring([&] {
                // Failures start only after the page is open and stop right after the choice, so
                // opening and closing the dialog have their memory.
                standin::FailAllocationAfter(successes);
                answer = dialog.Choose("Namespace", name);
                starved = standin::StopFailingAllocations();
            });
            // With no allocation allowed the handler has to answer -1. How far later rounds get is
            // not fixed, so their answers are not checked.
            if (successes == 0) {
                EXPECT_EQ(answer, -1);
            }
        }
    }
}

}  // namespace
}  // namespace vq::test
