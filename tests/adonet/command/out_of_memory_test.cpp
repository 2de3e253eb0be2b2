// The requests that take memory from the runtime for a result, when it has none to give.

#include <functional>
#include <utility>

#include "tests/adonet/command/scripted_results.h"

namespace vq::test {
namespace {

using Code = ProviderCode;
using SendStarved = std::function<void(FunctionCode)>;

// Tells the story once for each allocation of the request that it sends starved. The transaction finds any
// leak, and any buffer that has been freed but is still attached.
void FailEachAllocation(const std::function<void(ScriptedDb&, const SendStarved&)>& story) {
    // Counts the allocations that are let through before one fails. A request with three
    // allocations fails with 0, 1 and 2 and passes with 3, which ends the loop with the count at
    // 4. Without a single allocation the first pass already succeeds and the count ends at 1,
    // which the check after the loop rejects.
    std::size_t successes = 0;
    for (bool starved = true; std::exchange(starved, false); ++successes) {
        ScriptedDb db(kSqlServer);
        story(db, [&](FunctionCode code) {
            // Memory is short just during the request. The setup before it and the checks after it
            // can allocate freely, and the returned flag tells whether the limit was reached.
            standin::FailAllocationAfter(successes);
            db.Send(code);
            starved = standin::StopFailingAllocations();
            EXPECT_EQ(Outcome(db), starved ? "999 Out of memory." : "0") << "allocation " << successes;
        });
    }
    EXPECT_GT(successes, 1U) << "the request allocates nothing";
}

void DescribeStarved(ScriptedDb& db, const SendStarved& send) {
    send(FunctionCode::Describe);
    // The list is there exactly when the request succeeded, so a half-built one counts as an
    // error.
    EXPECT_EQ(db.Request().describeList != nullptr, db.Request().returnCode == ReturnCode::Success);
}

TEST(WithoutMemory, DescribingLeavesNoList) {
    FailEachAllocation([](ScriptedDb& db, const SendStarved& send) {
        OpenResult(db, {ResultColumn(Code::Int32), ResultColumn(Code::VarChar, 9)});
        DescribeStarved(db, send);
    });
    FailEachAllocation([](ScriptedDb& db, const SendStarved& send) {
        RunSql(db, "exec @rc = p @a = 1 out");
        DescribeStarved(db, send);
    });
}

TEST(WithoutMemory, ABufferThatCannotGrowStaysAttached) {
    const Variant longText = std::u16string(70000, u'x');
    FailEachAllocation([&](ScriptedDb& db, const SendStarved& send) {
        OpenResult(db, {ResultColumn(Code::Text), ResultColumn(Code::VarBinary, 1)});
        db.bridge.Answer(Slot::FetchRow, {Row({longText, Bytes({1, 2})})});
        // The cursor is made before memory runs short, so the fetch alone is starved. Both values
        // are too large for their columns and need new buffers.
        const DbCursor cursor(db);
        send(FunctionCode::FetchOther);
    });
    FailEachAllocation([&](ScriptedDb& db, const SendStarved& send) {
        // The outputs start out empty, so both must grow to take the answer.
        const ArgumentBlock outputs(db.GetPool(),
                                    {{HostColumnType::VarChar, "", true}, {HostColumnType::Blob, "", true}});
        db.bridge.Answer(Slot::ExecuteRpc, {Row({longText, Bytes({1, 2})})});
        db.Request().argument = outputs.List();
        send(FunctionCode::ExecuteRpc);
    });
}

TEST(WithoutMemory, NothingIsAnswered) {
    FailEachAllocation([](ScriptedDb& db, const SendStarved& send) {
        db.bridge.Answer(Slot::SelectBlob, {Bytes({1, 2})});
        db.Request().countArgument = reinterpret_cast<std::intptr_t>(db.GetPool().handle);
        send(FunctionCode::SelectBlob);
        // The blob belongs to the caller, who returns it to the pool whose handle went out with
        // the request.
        db.GetPool().Free(db.Request().ResultAs<HostBlob>());
    });
    FailEachAllocation([](ScriptedDb& db, const SendStarved& send) {
        send(FunctionCode::GetDefaultKeywords);
        // A starved pass leaves no list, hence the test for null before the caller destroys it.
        if (auto* const list = db.Request().ResultAs<HostList>()) HostListDestroyAll(list);
    });
}

}  // namespace
}  // namespace vq::test
