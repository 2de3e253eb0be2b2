/*
 * Sends encoded requests to the server's operations by name and compares the reply bytes, so it
 * checks the form on the wire as well as the outcome. Requests that are cut short, carry a surplus
 * or claim more than they hold must be refused without taking effect. Other tests make memory run
 * out, in the ORB or in the host, and check that a stopped thread still gets to its end. Their
 * loops let a later allocation fail on each pass, switch the failure off, ask whether it struck,
 * and end with the first pass that it did not disturb.
 */
#include <set>

#include "standins/libkscl/cdr_stream.h"
#include "tests/component/debugger/debug_fixture.h"

namespace vq::test {
namespace {

using Skeleton = DebugFixture;

constexpr std::uint32_t kZero = 0;
constexpr Ide::Id kUnknownHandle = 0xDEADBEEF;

TEST_F(Skeleton, RegistersItsEntriesInOrder) {
    // Joining the names lets one comparison catch an entry that is missing, added or out of place.
    std::string names;
    for (const std::string& name : server.EntryNames()) names += name + " ";
    EXPECT_EQ(
        names,
        "isDebuggingEnabled isComponentBeingDebugged CreateDebugger ReleaseDebugger SetComponents "
        "StartDebugging StopDebugging SetBreakpoints UnSetBreakpoints SetWatchpoint UnSetWatchpoint Step "
        "Continue GetCallStack GetCurrentStackLocation AdjustCallStack GetCurrentLocation "
        "GetPackageComponentNames GetRemoteVars LookupRemoteVariable GetRemoteObjVar GetRemoteArrayInfo "
        "SetNextExecutableLine SetStepLine EnableInstanceTracking DisableInstanceTracking _create _destroy ");
}

TEST_F(Skeleton, WritesTheResultAndThenTheOutValues) {
    // The result kOk takes four zero bytes, and the boolean that follows takes one.
    EXPECT_EQ(server.Invoke("isDebuggingEnabled", {}).bytes, (Bytes{0, 0, 0, 0, 1}));
}

TEST_F(Skeleton, AnUnknownHandleLeavesEveryOutValueEmptyAndEveryShorterRequestIsRefused) {
    // The type of an argument sets its width on the wire, so these must match what the operation
    // reads: a plain int in place of the 16-bit word would take four bytes instead of two.
    const std::uint16_t word = 1;
    const char scope = 3;
    const Ide::Names names = {"name"};
    const Bytes handle = CdrEncode(kUnknownHandle);
    const Bytes instance = CdrEncode(kUnknownHandle, kInstance);
    const Bytes instanceAndNumber = CdrEncode(kUnknownHandle, kInstance, 1);
    const Bytes failure = CdrEncode(kFail);
    const Bytes noVariables = CdrEncode(kFail, kZero);
    // Releasing a debugger and switching instance tracking succeed even for an unknown handle; the
    // other operations fail. A failed operation still writes its out values, as zeros, empty
    // strings or empty lists, so that the reply can be decoded.
    const struct {
        const char* operation;
        Bytes request;
        Bytes reply;
    } cases[] = {
        {"ReleaseDebugger", handle, CdrEncode(kOk)},
        {"EnableInstanceTracking", handle, CdrEncode(kOk)},
        {"DisableInstanceTracking", handle, CdrEncode(kOk)},
        {"SetComponents", CdrEncode(kUnknownHandle, 1, names, names), CdrEncode(kFail, 1, 0)},
        {"StartDebugging", handle, failure},
        {"StopDebugging", handle, failure},
        {"SetBreakpoints", CdrEncode(kUnknownHandle, 1, std::vector{CartLine(10)}, true), failure},
        {"UnSetBreakpoints", CdrEncode(kUnknownHandle, 2, Numbers{4, 5}, false), failure},
        {"SetWatchpoint", CdrEncode(kUnknownHandle, kInstance, 1, "items", scope), failure},
        {"UnSetWatchpoint", instanceAndNumber, failure},
        {"Step", CdrEncode(kUnknownHandle, kInstance, word), failure},
        {"Continue", instance, failure},
        {"GetCallStack", instance, CdrEncode(kFail, kZero, kZero)},
        {"GetCurrentStackLocation", instance, CdrEncode(kFail, Location{})},
        {"AdjustCallStack", CdrEncode(kUnknownHandle, kInstance, word, word),
         CdrEncode(kFail, std::int16_t{0})},
        {"GetCurrentLocation", instance, CdrEncode(kFail, Location{})},
        {"GetPackageComponentNames", instance, CdrEncode(kFail, "", "")},
        {"GetRemoteVars", CdrEncode(kUnknownHandle, kInstance, word), noVariables},
        {"LookupRemoteVariable", CdrEncode(kUnknownHandle, kInstance, "items", scope),
         CdrEncode(kFail, '\0', kZero)},
        {"GetRemoteObjVar", instanceAndNumber, noVariables},
        {"GetRemoteArrayInfo", instanceAndNumber, noVariables},
        {"SetNextExecutableLine", instanceAndNumber, failure},
        {"SetStepLine", instanceAndNumber, failure},
    };
    for (const auto& [operation, request, expected] : cases) {
        SCOPED_TRACE(operation);
        const Reply reply = server.Invoke(operation, request);
        EXPECT_EQ(reply.error, 0);
        EXPECT_EQ(reply.bytes, expected);

        // Tries every shorter length, from nothing up to one byte less than the whole. A refusal
        // carries an error and no bytes, unlike a failed operation, which has error 0 and a
        // result.
        for (std::size_t length = 0; length < request.size(); ++length) {
            const Reply refusal = server.Invoke(operation, std::span(request).first(length));
            EXPECT_EQ(refusal.error, kKstMarshal);
            EXPECT_EQ(refusal.bytes, Bytes());
        }
    }
}

TEST_F(Skeleton, DoesNotServeARequestThatFailsAtItsEnd) {
    EXPECT_EQ(server.Invoke("StopDebugging", CdrEncode(ide.Handle(), "surplus")).error, kKstMarshal);
    // Had StopDebugging been served in spite of the surplus, this instance's report would fail.
    // Its success shows that the request was refused before it did anything.
    EXPECT_EQ(NewInstance().Call().notifyResult, kOk);
}

TEST_F(Skeleton, TakesNoMemoryForElementsThatAreOnlyClaimed) {
    // Reading the record also resets it, so the later reading covers only the request under test.
    OrbTakeLargestRequest();
    // The sequence claims ten million elements and carries one. Storage reserved by the claim
    // would far exceed the limit of 256 bytes checked below.
    const Bytes request = CdrEncode(ide.Handle(), kZero, std::uint32_t{10'000'000}, CartLine(10));
    EXPECT_EQ(server.Invoke("SetBreakpoints", request).error, kKstMarshal);
    EXPECT_LT(OrbTakeLargestRequest(), 256U);
}

TEST_F(Skeleton, AnyFailedOrbAllocationIsNoMemoryAndLeavesTheStopIntact) {
    ScriptedInstance& instance = StopAt(30);
    ASSERT_EQ(Granted(ide.AdjustCallStack(kInstance, 1, 0)), 1);
    const std::pair<const char*, Bytes> requests[] = {
        {"SetComponents", CdrEncode(ide.Handle(), 2, Ide::Names{"a", "b"}, Ide::Names{"c", "d"})},
        {"GetCallStack", CdrEncode(ide.Handle(), kInstance)},
        {"GetRemoteVars", CdrEncode(ide.Handle(), kInstance, Category::Application)},
    };
    for (const auto& [operation, request] : requests) {
        SCOPED_TRACE(operation);
        bool starved = true;
        for (int ordinal = 1; starved; ++ordinal) {
            OrbFailAllocation(ordinal);
            const Reply reply = server.Invoke(operation, request);
            // Switching the failure off tells whether it was still pending. An operation that
            // needs two allocations is starved at ordinals 1 and 2, and ends the loop at 3. The
            // failure must be off before the location is asked for, or that call could meet it.
            starved = !OrbFailAllocation(0);
            // The first attempt has to be starved; otherwise the operation would take no ORB
            // memory and the loop would prove nothing.
            EXPECT_TRUE(starved || ordinal > 1);
            EXPECT_EQ(reply.error, starved ? 20 : 0);
            EXPECT_EQ(reply.bytes.empty(), starved);
            EXPECT_EQ(Granted(ide.GetCurrentStackLocation(kInstance)).line, 21);
        }
    }
    EXPECT_EQ(ide.Continue(kInstance), kOk);
    EXPECT_EQ(instance.Join().answers, Numbers{-1});
}

TEST_F(Skeleton, NoFailedHostAllocationDuringAStopLeavesTheThreadWaiting) {
    std::set<std::string> refused;
    bool starved = true;
    for (std::size_t successes = 0; starved; ++successes) {
        SCOPED_TRACE(successes);
        ScriptedInstance& instance = StopAt(10);
        const std::pair<const char*, Bytes> requests[] = {
            {"SetComponents", CdrEncode(ide.Handle(), 1, Ide::Names{"shop"}, Ide::Names{"cart"})},
            {"UnSetBreakpoints", CdrEncode(ide.Handle(), 0, Numbers{}, true)},
            {"SetBreakpoints", CdrEncode(ide.Handle(), 1, std::vector{CartLine(19)}, false)},
            {"SetWatchpoint", CdrEncode(ide.Handle(), kInstance, 1, "user", Scope::Parent)},
            {"Continue", CdrEncode(ide.Handle(), kInstance)},
        };
        // Set only now, so that the failure strikes one of the requests and not the stop that they
        // need.
        FailAllocationAfter(successes);
        for (const auto& [operation, request] : requests) {
            // Starting from a failure counts a reply without bytes as refused too, since there is
            // then no result to read.
            HRESULT result = kFail;
            CdrReader(server.Invoke(operation, request).bytes).Get(result);
            if (result != kOk) refused.insert(operation);
        }
        starved = StopFailingAllocations();
        // Checked on every pass, including those on which Continue itself is refused: the thread
        // must come back from its stop and run all nine lines.
        EXPECT_EQ(instance.Join().lines.size(), 9U);

        // Must be asked before the instances are destroyed, since that ends them. An instance that
        // was dropped announces nothing more, so waiting for its events would hang; one still held
        // sends its return and its end, which are read here to leave nothing for the next pass.
        const bool stillHeld = IsRegistered(kInstance);
        instances.clear();
        if (!stillHeld) continue;
        ASSERT_EQ(ide.NextEvent(), Returned());
        ASSERT_EQ(ide.NextEvent(), Ended());
    }
    // UnSetBreakpoints is absent: removing everything succeeded on every pass, however little
    // memory there was.
    EXPECT_EQ(refused,
              (std::set<std::string>{"SetComponents", "SetBreakpoints", "SetWatchpoint", "Continue"}));
}

TEST_F(Skeleton, CreateWithoutMemoryIsNoMemoryAndKeepsTheCurrentBroker) {
    Dispatcher second("vqkst.dll", "_sk_VQDebugger_VQDebugBroker125");
    FailAllocationAfter(0);
    EXPECT_EQ(second.CreateServant(), 20);
    // The event reaches the IDE of the first broker, which shows that the failed creation did not
    // replace it.
    NewInstance().Call();
    EXPECT_EQ(ide.NextEvent(), Registered());
}

}  // namespace
}  // namespace vq::test
