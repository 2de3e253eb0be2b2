// What the module's exports do not reach, or do not show.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "component/debugger/debug_table.h"
#include "component/debugger/event_channel.h"
#include "component/debugger/remote_debugger.h"
#include "standins/loopback/loopback_listener.h"
#include "tests/support/host_memory_check.h"

namespace vq::kst {
namespace {

// Every test gets its own listener and a debugger that is not yet connected, so a test that needs
// a connection calls Connect first.
class Internals : public testing::Test {
protected:
    // The next message, without the zeros that end it.
    std::vector<int> NextMessage() {
        // Messages have a fixed size of 64 bytes, so one whole read is one message. Stripping the
        // padding also strips zeros that belong to a value: a dropped instance 0 would come back
        // as 0x28 alone, which is why the expected lists end in a byte other than zero.
        std::array<std::uint8_t, 64> bytes{};
        EXPECT_TRUE(listener.Read(std::as_writable_bytes(std::span(bytes))));
        std::vector<int> message(bytes.begin(), bytes.end());
        while (!message.empty() && message.back() == 0) message.pop_back();
        return message;
    }

    // Declared first and therefore destroyed last, after the listener and the fixture's reference
    // to the debugger have gone.
    test::HostMemoryCheck memoryCheck;
    standin::LoopbackListener listener;
    ComPtr<RemoteDebugger> debugger = MakeCounted<RemoteDebugger>();
};

TEST_F(Internals, EveryMessageIsItsKindAndBigEndianValuesIn64Bytes) {
    // All the messages are sent before the listener accepts. They wait in the connection, and the
    // test then reads them back in the order of sending.
    ComPtr<DBG_Connection> channel;
    ASSERT_EQ(DBG_Connection::Create(0x01020304, listener.Endpoint(), channel), kOk);
    EXPECT_EQ(channel->GetState(), DbgSocket::State::Connected);
    EXPECT_EQ(channel->SendStopped(7, 0xAABBCCDD), kOk);
    EXPECT_EQ(channel->SendInstanceRegistered(0x107), kOk);
    EXPECT_EQ(channel->SendInstanceDropped(4), kOk);
    EXPECT_EQ(channel->SendInstanceEvent(7, VmInstanceEvent::Ended), kOk);
    EXPECT_EQ(channel->SendClosing(6), kOk);
    EXPECT_EQ(channel->SendWatchpointHit(7, -2), kOk);

    listener.Accept();
    // Create sends the first message itself, so there are seven messages for six Send calls:
    // 0x01020304 follows the kind 0x0A as 1, 2, 3, 4. A negative id goes out in two's complement,
    // so -2 ends as FF FF FF FE.
    const std::vector<int> messages[] = {
        {0x0A, 1, 2, 3, 4},
        {0x14, 0, 0, 0, 7, 0xAA, 0xBB, 0xCC, 0xDD},
        {0x1E, 0, 0, 1, 7},
        {0x28, 0, 0, 0, 4},
        {0x32, 0, 0, 0, 7, 0, 0, 0, 1},
        {0x3C, 0, 0, 0, 6},
        {0x46, 0, 0, 0, 7, 0xFF, 0xFF, 0xFF, 0xFE},
    };
    for (const std::vector<int>& message : messages) EXPECT_EQ(NextMessage(), message);

    listener.Reset();
    // The first sends after a reset may still be accepted by the local system, so the test repeats
    // until one fails. The bound keeps a connection that never fails from hanging the test.
    for (int sent = 0; sent < 10'000 && Succeeded(channel->SendInstanceDropped(0));) ++sent;
    EXPECT_EQ(channel->GetState(), DbgSocket::State::Failed);
    EXPECT_NE(channel->LastError(), 0);
}

TEST_F(Internals, ADebuggerSendsClosingUntilItIsReleased) {
    ASSERT_EQ(debugger->Connect(listener.Endpoint()), kOk);
    EXPECT_EQ(debugger->SendClosing(9), kOk);
    listener.Accept();
    // Connecting has already sent a message of kind 10 (0x0A), which must be read before the
    // closing message of kind 60 (0x3C).
    EXPECT_EQ(NextMessage().at(0), 10);
    EXPECT_EQ(NextMessage(), (std::vector{60, 0, 0, 0, 9}));

    debugger->OnRelease();
    EXPECT_EQ(debugger->SendClosing(9), kFail);
}

TEST_F(Internals, ADebuggerWhoseClosingCannotBeSentIsReleased) {
    ASSERT_EQ(debugger->Connect(listener.Endpoint()), kOk);
    listener.Accept();
    listener.Reset();
    // Nobody calls OnRelease here: the failed send alone has to close the debugger, after which
    // further sends are refused.
    for (int sent = 0; sent < 10'000 && Succeeded(debugger->SendClosing(9));) ++sent;
    EXPECT_TRUE(debugger->IsClosed());
    EXPECT_EQ(debugger->SendClosing(9), kFail);
}

TEST_F(Internals, ADebuggerAnswersToItsTwoInterfaceIdsOnly) {
    void* object = nullptr;
    for (const Guid& id :
         {Guid{0xf6da4360, 0x1b2b, 0x11d2, {0x90, 0x22, 0x00, 0x80, 0x5f, 0x8a, 0x5e, 0x23}},
          Guid{0x19a56b51, 0x1b2c, 0x11d2, {0x90, 0x22, 0x00, 0x80, 0x5f, 0x8a, 0x5e, 0x23}}}) {
        ASSERT_EQ(debugger->QueryInterface(id, &object), kOk);
        // A successful query adds a reference to the fixture's own, making 2, and the caller has
        // to release it, which brings the count back to 1.
        EXPECT_EQ(debugger->GetRefCount(), 2U);
        EXPECT_EQ(static_cast<IRemoteDebugger*>(object)->Release(), 1U);
    }
    // The pointer still holds the object from the last successful query, so a null here shows that
    // a refused query overwrites it.
    EXPECT_EQ(debugger->QueryInterface(Unknown::kId, &object), kNoInterface);
    EXPECT_EQ(object, nullptr);
}

TEST_F(Internals, TheFilterHoldsEachComponentAndEachInstanceOnce) {
    // Adding a duplicate succeeds but stores nothing. One removal further down must therefore
    // leave neither "cart" nor instance 8; a second entry would still be found.
    for (const char16_t* component : {u"till", u"cart", u"cart"})
        ASSERT_EQ(debugger->AddComponent(u"shop", component), kOk);
    ComPtr<DebuggedComponent> cart;
    ASSERT_EQ(debugger->FindComponent(u"shop", u"cart", cart), kOk);
    ASSERT_TRUE(cart);
    for (const InstanceId id : {7, 8, 8}) ASSERT_EQ(debugger->AddInstance(*cart, id), kOk);

    ComPtr<TrackedInstance> instance;
    EXPECT_EQ(debugger->RemoveInstance(8), kOk);
    // Not finding an instance is no failure: the call returns kOk and leaves the pointer empty, so
    // callers must look at both.
    EXPECT_EQ(debugger->FindInstance(8, instance), kOk);
    EXPECT_FALSE(instance);
    EXPECT_EQ(debugger->FindInstance(7, instance), kOk);
    EXPECT_TRUE(instance && instance->Id() == 7);

    EXPECT_EQ(debugger->RemoveComponent(u"shop", u"cart"), kOk);
    EXPECT_FALSE(debugger->IsComponentRegistered(u"shop", u"cart"));
    EXPECT_TRUE(debugger->IsComponentRegistered(u"shop", u"till"));
}

TEST_F(Internals, TheFilterReportsEveryFailedAllocation) {
    // Each run builds a debugger of its own, so nothing that an earlier failed run left half done
    // can help a later one. The result is true only if every step succeeded.
    test::ExpectFailureForEachAllocation([] {
        const auto fresh = MakeCounted<RemoteDebugger>();
        return fresh && Succeeded(fresh->AddComponent(u"a", u"b")) &&
               Succeeded(fresh->AddComponent(u"a", u"c"));
    });
}

TEST_F(Internals, ATableGrowsInStepsAndFillsAGapWithItsLastEntry) {
    DebugTable<std::string> table;
    for (char letter = 'a'; letter < 'a' + 15; ++letter) table.Append({letter});
    EXPECT_EQ(table.Capacity(), 15U);

    // The table is full at 15, so the next append needs new storage and meets the failure. The
    // append of "p" then succeeds, and the capacity goes from 15 to 30.
    standin::FailAllocationAfter(0);
    EXPECT_THROW(table.Append("lost"), std::bad_alloc);
    table.Append("p");
    EXPECT_EQ(table.Capacity(), 30U);

    // Of the entries a to p, only a, c and d survive. The gap left by b is filled from the end, by
    // d, so the order becomes a, d, c: a removal does not keep the order of the table. Removing
    // everything gives up the storage as well.
    table.RemoveIf([](const std::string& entry) { return entry == "b" || entry > "d"; });
    EXPECT_EQ(std::vector(table.begin(), table.end()), (std::vector<std::string>{"a", "d", "c"}));
    table.RemoveIf([](const std::string&) { return true; });
    EXPECT_EQ(table.Capacity(), 0U);
}

}  // namespace
}  // namespace vq::kst
