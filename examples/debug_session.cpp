// An IDE debugs a component that runs in the server: it connects, sets a breakpoint, looks around, steps and
// continues. Every request goes through the CORBA skeleton of vqkst, and every event over a TCP connection.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "standins/ide/ide.h"
#include "standins/vqvm/sample_program.h"
#include "standins/vqvm/scripted_instance.h"

namespace {

using namespace vq;
using namespace vq::standin;

void Check(HRESULT result) {
    if (Failed(result)) throw std::runtime_error("the debugger refused a request");
}

// The last out value of an operation that must succeed.
template <typename... Out>
auto Checked(const Answer<Out...>& answer) {
    Check(std::get<0>(answer));
    return std::get<sizeof...(Out)>(answer);
}

// Answers the instance that the event is about.
Ide::Id Await(Ide& ide, EventKind kind) {
    const Event event = ide.NextEvent();
    if (event.kind != kind) throw std::runtime_error("an unexpected event arrived");
    return event.first;
}

std::string Describe(const Location& place) {
    return place.group + "." + place.className + ", line " + std::to_string(place.line);
}

std::string Describe(const Ide& ide, Ide::Id instance, const RemoteVar& variable);

std::string Describe(const Ide& ide, Ide::Id instance, const Ide::Variables& variables) {
    std::string text;
    for (const RemoteVar& variable : variables) {
        if (!text.empty()) text += ", ";
        if (!variable.name.empty()) text += variable.name + " = ";
        text += Describe(ide, instance, variable);
    }
    return text;
}

// Arrays and objects are expanded with a further request. The sample's other values are longs and texts.
std::string Describe(const Ide& ide, Ide::Id instance, const RemoteVar& variable) {
    if (variable.dimensions > 0)
        return "[" + Describe(ide, instance, Checked(ide.GetRemoteArrayInfo(instance, variable.ulongValue))) +
               "]";
    if ((variable.valueType & kVmClassTypeBits) != 0)
        return "{" + Describe(ide, instance, Checked(ide.GetRemoteObjVar(instance, variable.ulongValue))) +
               "}";
    return VmType{variable.valueType} == VmType::Long ? std::to_string(variable.longValue)
                                                      : variable.valueText;
}

std::string Locals(const Ide& ide, Ide::Id instance) {
    return Describe(ide, instance, Checked(ide.GetRemoteVars(instance, Category::Locals)));
}

void PrintStop(Ide& ide) {
    const Ide::Id instance = Await(ide, EventKind::Stopped);
    std::printf("  stopped at %s\n", Describe(Checked(ide.GetCurrentLocation(instance))).c_str());
    std::printf("  locals: %s\n", Locals(ide, instance).c_str());
}

void PrintCallStack(const Ide& ide, Ide::Id instance) {
    std::int16_t level = 0;
    for (const Location& frame : Checked(ide.GetCallStack(instance))) {
        std::printf("  #%d %s: %s\n", level, Describe(frame).c_str(), Locals(ide, instance).c_str());
        level = Checked(ide.AdjustCallStack(instance, 1, level));
    }
}

void RunSession(const DebugServer& server, vm::ScriptedInstance& cart) {
    std::puts("> connect, and debug shop/cart");
    Ide ide(server);
    Check(ide.Debug("shop", "cart"));

    std::puts("> break at common.n_math, line 30");
    Check(ide.SetBreakpoints({{"common", "n_math", vm::kRound, /*breakpointId=*/1, 0, /*line=*/30}}));
    cart.Start();
    const Ide::Id instance = Await(ide, EventKind::Registered);
    std::printf("  a client calls instance %u\n", instance);
    PrintStop(ide);

    std::puts("> call stack");
    PrintCallStack(ide, instance);

    std::puts("> step over");
    Check(ide.Step(instance, StepMode::Over));
    PrintStop(ide);

    std::puts("> step out");
    Check(ide.Step(instance, StepMode::Out));
    PrintStop(ide);

    std::puts("> watch total, and continue");
    Check(ide.SetWatchpoint(instance, /*watchId=*/1, "total"));
    Check(ide.Continue(instance));
    Await(ide, EventKind::WatchHit);
    std::puts("  total has changed");
    Await(ide, EventKind::InstanceEvent);
    std::printf("  the call has returned after %zu lines\n", cart.Join().lines.size());

    std::puts("> disconnect");
    Check(ide.ReleaseDebugger());
    Await(ide, EventKind::Closed);
    std::puts("  the server has closed the event channel");
}

}  // namespace

int main() {
    try {
        const DebugServer server;
        vm::ScriptedInstance cart(vm::CartProgram(), /*id=*/7);
        RunSession(server, cart);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "debug_session: %s\n", error.what());
        return 1;
    }
}
