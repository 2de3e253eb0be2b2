/*
 * Exercises the runtime that plays the host for native functions: it creates script values, calls
 * a function through its declared signature and gives it handles to work with. The function reads
 * its arguments and writes its result through the session, and types are checked on the way.
 * Misuse of a handle, or something never given back, is noted as a fault, which a test has to
 * collect with TakeFaults before the runtime is destroyed.
 */
#include "standins/runtime/runtime.h"

#include <gtest/gtest.h>

#include "tests/support/native_function.h"

namespace vq::standin {
namespace {

using test::NativeFunction;

class RuntimeTest : public testing::Test {
protected:
    Runtime runtime_;
    HostSession& host_ = runtime_.Host();
    HostBool isNull_ = 0;
};

TEST_F(RuntimeTest, ValuesCrossACallInBothDirections) {
    runtime_.DefineStructure("parcel", {"string label", "datetime sent", "integer weights[]"});
    const NativeFunction weigh(
        runtime_, "longlong f(parcel p, ref any note)", [&](HostSession& session, HostCallInfo& call) {
            HostObject parcel = call.arguments->At(0)->ReadObject();
            HostClass type = session.ClassOfObject(parcel);
            // Field names are found without regard to case. The handle refers to the parcel's own
            // array, so changes made through it reach the caller.
            HostArray weights =
                session.ReadFieldArray(parcel, session.LookupField(type, u"Weights"), &isNull_);
            // Array items count from 1, so item 2 is the 7. Writing null to item 4 of an array of
            // two stretches it, and the skipped item 3 becomes 0, which gives the 3, 7, 0, null
            // checked below.
            const std::int32_t second = 2, fourth = 4;
            call.result->WriteLongLong(session.ReadItemInteger(weights, &second, &isNull_));
            session.NullArrayItem(weights, &fourth);

            HostDateTime sent = session.MakeDateTime();
            session.AssignDateTime(sent, 2024, 3, 7, 9, 30, 5.5);
            session.WriteFieldDateTime(parcel, session.LookupField(type, u"sent"), sent);
            // Arguments and fields count from 0, unlike array items, so this reads the label.
            call.arguments->At(1)->WriteString(session.ReadFieldString(parcel, 0, &isNull_));
        });

    const Object parcel =
        runtime_.Create("parcel", {{"label", "fragile"}, {"weights", Array("integer", {3, 7})}});
    Value note;
    EXPECT_EQ(weigh({parcel, Ref(note)}), Value(std::int64_t{7}));
    EXPECT_EQ(note, Value("fragile"));
    EXPECT_EQ(parcel.Get("sent"), Value(DateTime{{2024, 3, 7}, {9, 30, 5.5}}));
    EXPECT_EQ(parcel.Get("weights"), Value(Array("integer", {3, 7, 0, kNull})));
}

TEST_F(RuntimeTest, AVariableTakesOnlyItsOwnType) {
    runtime_.DefineClass("animal", {});
    runtime_.DefineClass("cat", {}, "animal");
    const NativeFunction f(runtime_, "integer f(animal a, byte b)",
                           [](HostSession& session, HostCallInfo& call) {
                               // The value 1 would fit, but a result takes its declared type and
                               // no other integer type. Both writes are refused and leave the
                               // result unset, so the call below gives null.
                               EXPECT_EQ(call.result->WriteLong(1), HostResult::TypeMismatch);
                               EXPECT_EQ(call.result->WriteArray(session.MakeArray(HostValueType::Integer)),
                                         HostResult::TypeMismatch);
                           });

    // A cat passes as an animal because its class inherits from it, and 255 is the largest byte.
    // The calls after this one each break one of these conditions and throw.
    EXPECT_EQ(f({runtime_.Create("cat"), 255}), kNull);
    EXPECT_THROW(f({runtime_.Create("cat"), 256}), ScriptError);
    EXPECT_THROW(f({runtime_.Create("runtimeerror"), 1}), ScriptError);
    EXPECT_THROW(f({kNull}), ScriptError);
    EXPECT_THROW(runtime_.DefineStructure("broken", {"long x["}), ScriptError);
}

TEST_F(RuntimeTest, ARaisedExceptionReachesTheCaller) {
    const Object error = runtime_.Create("runtimeerror", {{"text", "no luck"}});
    const NativeFunction f(runtime_, "any f()", [&](HostSession& session, HostCallInfo&) {
        // The exception object is passed by handle and surfaces at the call as a RaisedException
        // carrying its text.
        session.RaiseException(runtime_.HandleOf(error));
    });
    try {
        f();
        FAIL() << "nothing was raised";
    } catch (const RaisedException& raised) {
        EXPECT_STREQ(raised.what(), "no luck");
    }
}

TEST_F(RuntimeTest, EveryBreachOfTheRulesIsNoted) {
    HostString stale = host_.MakeString(u"from an earlier call");
    // The end of a native call makes the handles given out before it stale; the empty function is
    // called for that effect.
    NativeFunction(runtime_, "any f()", [](HostSession&, HostCallInfo&) {})();

    const std::int32_t third = 3;
    const auto freeTwice = [&](HostValue& pair) {
        HostArrayDescription* description = host_.DescribeArray(pair.ReadArray());
        EXPECT_EQ(description->kind, HostArrayKind::Bounded);
        host_.FreeArrayDescription(description);
        host_.FreeArrayDescription(description);
    };
    // Each entry pairs the exact text of a fault with an action that causes it. The array is
    // bounded to two items, so writing item 3 is a fault, where an unbounded array would grow.
    const std::pair<std::string, std::function<void(HostValue&)>> breaches[] = {
        {"stale handle, or one of another type", [&](HostValue&) { host_.StringText(stale); }},
        {"null handle", [&](HostValue&) { host_.ArrayLength(nullptr); }},
        {"read of long {long 1, long 2} as another type", [&](HostValue& pair) { pair.ReadLong(); }},
        {"read of array item 3",
         [&](HostValue& pair) { host_.ReadItemLong(pair.ReadArray(), &third, &isNull_); }},
        {"write of array item 3", [&](HostValue& pair) { host_.WriteItemLong(pair.ReadArray(), &third, 0); }},
        {"an array description never given back",
         [&](HostValue& pair) { host_.DescribeArray(pair.ReadArray()); }},
        {"a decimal's text never given back", [&](HostValue&) { host_.DecimalText(host_.MakeDecimal()); }},
        {"an array description given back twice, or never given out", freeTwice},
    };
    for (const auto& breach : breaches) {
        const NativeFunction f(runtime_, "any f(long pair[2])", [&](HostSession&, HostCallInfo& call) {
            breach.second(*call.arguments->At(0));
        });
        f({Array::Bounded("long", {1, 2})});
        // Comparing with a vector of one also catches additional faults. Taking them clears the
        // record for the next round.
        EXPECT_EQ(runtime_.TakeFaults(), std::vector{breach.first});
    }
}

TEST(RuntimeDeathTest, AFaultThatNobodyTookEndsTheProcess) {
    // The call notes the fault and returns; the process ends when the temporary Runtime is
    // destroyed with the fault still untaken.
    EXPECT_DEATH(Runtime().Host().ArrayLength(nullptr), "runtime: null handle");
}

TEST_F(RuntimeTest, TheChosenAllocationFailsAndNoOther) {
    // The number is how many allocations succeed first: the date is made, the string after it
    // fails, and the next string succeeds again.
    runtime_.FailAllocation(1);
    EXPECT_NE(host_.MakeDate(), nullptr);
    EXPECT_FALSE(runtime_.AllocationFailed());
    EXPECT_EQ(host_.MakeString(u"x"), nullptr);
    EXPECT_TRUE(runtime_.AllocationFailed());
    EXPECT_NE(host_.MakeString(u"x"), nullptr);
}

// The leak checker has the last word on this one.
TEST(RuntimeLifetime, ObjectsMayFormACycleAndOutliveTheRuntime) {
    Value survivor;
    {
        Runtime runtime;
        runtime.DefineClass("node", {"node next"});
        survivor = runtime.Create("node");
        // The node refers to itself, so counting references alone would never free it.
        survivor.As<Object>().Set("next", survivor);
    }
    // survivor still holds the node, but its runtime is gone, so a call on it must throw instead
    // of reaching for the runtime.
    EXPECT_THROW(survivor.As<Object>().CallById(0, {}), ScriptError);
}

}  // namespace
}  // namespace vq::standin
