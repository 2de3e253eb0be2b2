// A server with the built vqkst in it, an IDE that debugs "shop/cart", and instances of the scripted machine.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "standins/ide/ide.h"
#include "standins/libkscl/orb_memory_control.h"
#include "standins/vqvm/sample_program.h"
#include "standins/vqvm/scripted_instance.h"
#include "tests/support/host_memory_check.h"

namespace vq::standin {

inline void PrintTo(const Event& event, std::ostream* out) {
    *out << "kind " << static_cast<int>(event.kind) << " (" << event.first << ", " << event.second << ")";
}

inline void PrintTo(const Location& place, std::ostream* out) {
    *out << place.group << "." << place.className << " routine " << place.routineId << " line " << place.line
         << " breakpoint " << place.breakpointId;
}

}  // namespace vq::standin

namespace vq::test {

using namespace standin;
using namespace standin::vm;
using Numbers = std::vector<int>;

inline constexpr Ide::Id kInstance = 7;
inline constexpr Ide::Id kOtherInstance = 8;
inline constexpr Ide::Id kUnknownInstance = 99;

// A line of the cart program. As a breakpoint, its id is the line unless another is given.
inline Location CartLine(std::uint16_t line, std::uint32_t breakpointId) {
    if (line >= 30) return {"common", "n_math", kRound, breakpointId, 0, line};
    return {"sales", "n_cart", line >= 20 ? kAddTax : kCheckout, breakpointId, 0, line};
}
inline Location CartLine(std::uint16_t line) {
    return CartLine(line, line);
}

inline Event Registered(Ide::Id instance = kInstance) {
    return {EventKind::Registered, instance};
}
inline Event Stopped(std::uint32_t breakpointId, Ide::Id instance = kInstance) {
    return {EventKind::Stopped, instance, breakpointId};
}
inline Event Returned(Ide::Id instance = kInstance) {
    return {EventKind::InstanceEvent, instance, 0};
}
inline Event Ended(Ide::Id instance = kInstance) {
    return {EventKind::InstanceEvent, instance, 1};
}

// The out value of an operation that must succeed.
template <typename Out>
Out Granted(const Answer<Out>& answer) {
    EXPECT_EQ(std::get<0>(answer), kOk);
    return std::get<1>(answer);
}

class DebugFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ide.Debug("shop", "cart"), kOk); }

    // The broker goes first, so that a test that fails leaves no thread stopped.
    void TearDown() override {
        OrbFailAllocation(0);
        EXPECT_EQ(server.DestroyServant(), 0);
        instances.clear();
        EXPECT_EQ(OrbLiveBlocks(), 0U);
        TakeTrace();
    }

    ScriptedInstance& NewInstance(Ide::Id id = kInstance, const Program& program = CartProgram()) {
        return instances.try_emplace(id, program, id).first->second;
    }

    // A new instance, stopped by a breakpoint on `line`.
    ScriptedInstance& StopAt(std::uint16_t line, Ide::Id id = kInstance,
                             const Program& program = CartProgram()) {
        EXPECT_EQ(ide.SetBreakpoints({CartLine(line)}), kOk);
        ScriptedInstance& instance = NewInstance(id, program);
        instance.Start();
        EXPECT_EQ(ide.NextEvent(), Registered(id));
        EXPECT_EQ(ide.NextEvent(), Stopped(line, id));
        return instance;
    }

    // Continues `kInstance` at each stop, and answers the breakpoints that it stops at before its call
    // returns.
    Numbers StopsUntilReturn() {
        Numbers stops;
        Event event = ide.NextEvent();
        for (; event.kind == EventKind::Stopped; event = ide.NextEvent()) {
            stops.push_back(static_cast<int>(event.second));
            EXPECT_EQ(ide.Continue(kInstance), kOk);
        }
        EXPECT_EQ(event, Returned());
        return stops;
    }

    bool IsRegistered(Ide::Id id) const { return std::get<0>(ide.GetPackageComponentNames(id)) == kOk; }

    // That one send to `gone` failed, and nothing else was tried: its debugger is released, and the component
    // of "shop" that it debugged is free for another IDE.
    void ExpectLetGoAfterAFailedSend(const Ide& gone, const std::string& component) {
        const std::vector<std::string> trace = TakeTrace();
        ASSERT_EQ(trace.size(), 1U);
        EXPECT_TRUE(trace[0].starts_with("DBG_Connection::SendMessage - send failure, error  # "))
            << trace[0];
        EXPECT_EQ(gone.StartDebugging(), kFail) << "its debugger is released";
        EXPECT_EQ(Ide(server).Debug("shop", component), kOk) << "the component is free for another IDE";
    }

    HostMemoryCheck memoryCheck;
    DebugServer server;
    Ide ide{server};
    std::map<Ide::Id, ScriptedInstance> instances;
};

}  // namespace vq::test
