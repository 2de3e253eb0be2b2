// Dozens of these attempts end in a warning box, and a real one takes seconds to open and close.

#include "tests/adonet/catalog/catalog_records.h"
#include "tests/support/desktop.h"

namespace vq::test {
namespace {

TEST(CatalogCreation, LeavesNothingBehindWhenTheRuntimeRunsOutOfMemory) {
    ScriptedDb db;
    ExpectFailureForEachAllocation([&] {
        WarningBoxesDuring([&] { ConnectLacking(db, kOracle, u"VQCATFMT"); });
        const bool created = Outcome(db) == "0" && !std::exchange(db.Request().catalogUnavailable, 0);
        EXPECT_EQ(db.TakeStatements(), Rows{});
        db.Send(FunctionCode::Disconnect);
        return created;
    });
}

}  // namespace
}  // namespace vq::test
