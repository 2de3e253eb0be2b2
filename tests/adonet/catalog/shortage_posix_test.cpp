// Running out of the runtime's memory during a connect that creates the catalog.

#include <algorithm>

#include "platform/library.h"
#include "tests/support/db_fixtures.h"
#include "tests/support/desktop.h"

namespace vq::test {
namespace {

// A shortage either fails the connect or, like any other trouble with the catalog, is shown in a warning.
TEST(CatalogShortage, CommitsNoPartOfTheCatalog) {
    const platform::Library module("vqado.dll");  // or else every attempt would load it anew
    ExpectFailureForEachAllocation([] {
        ScriptedBridge bridge;
        bridge.Answer(Slot::Connect, {ServerKind::Oracle, 1, u"ann"});
        DbTransaction db;
        const std::string warning = WarningBoxesDuring([&db] {
            db.Connect("Namespace='Oracle.DataAccess.Client',DataSource='o'", {},
                       FunctionCode::ConnectChecked);
        });

        const bool connected = db.Request().connection != nullptr;
        const bool created = connected && !db.Request().catalogUnavailable;
        EXPECT_EQ(Outcome(db).starts_with("999 "), !connected);
        EXPECT_EQ(!warning.empty(), connected && !created);
        EXPECT_FALSE(db.Request().statementList);
        EXPECT_EQ(std::ranges::count(bridge.TakeLog(), "Transaction(1)"), created ? 1 : 0);
        return created;
    });
}

}  // namespace
}  // namespace vq::test
