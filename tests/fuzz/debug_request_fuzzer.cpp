// Feeds requests to the debugger's handlers while a component is stopped three frames deep.
//
// An input is a series of requests, each an operation's number, a length, and that many bytes. The IDE's
// handle is put in front of the bytes unless the number's top bit is set, since no fuzzer would guess it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "standins/ide/ide.h"
#include "standins/libkscl/orb_memory_control.h"
#include "standins/vqshr/control.h"
#include "standins/vqvm/sample_program.h"
#include "standins/vqvm/scripted_instance.h"

namespace {

using namespace vq;
using namespace vq::standin;

constexpr std::size_t kOperationCount = 26;
constexpr std::uint8_t kWithoutHandle = 0x80;
constexpr Ide::Id kInstance = 1;

void Require(bool condition) {
    if (!condition) std::abort();
}

void AwaitStopOrReturn(Ide& ide) {
    EventKind kind = EventKind::Registered;
    while (kind == EventKind::Registered || kind == EventKind::WatchHit) kind = ide.NextEvent().kind;
    Require(kind == EventKind::Stopped || kind == EventKind::InstanceEvent);
}

bool WouldResume(const Ide& ide, const std::string& operation, const Bytes& request) {
    if (operation != "Continue" && operation != "Step" && operation != "SetStepLine") return false;
    const Bytes target = CdrEncode(ide.Handle(), kInstance);
    return std::ranges::mismatch(target, request).in1 == target.end() &&
           std::get<0>(ide.GetCurrentLocation(kInstance)) == kOk;
}

void Send(const DebugServer& server, Ide& ide, std::uint8_t number, std::span<const std::uint8_t> bytes) {
    static const std::vector<std::string> operations = server.EntryNames();
    const std::string& operation = operations[(number & ~kWithoutHandle) % kOperationCount];
    if (operation == "CreateDebugger") return;  // It would connect to any address at all.

    Bytes request = (number & kWithoutHandle) != 0 ? Bytes() : CdrEncode(ide.Handle());
    request.insert(request.end(), bytes.begin(), bytes.end());
    const bool resumes = WouldResume(ide, operation, request);
    const Reply reply = server.Invoke(operation, request);
    Require(reply.bytes.empty() == (reply.error != 0));
    // With the component at rest before each request, an input always takes the same course.
    if (resumes && reply.error == 0) AwaitStopOrReturn(ide);
}

void Debug(const DebugServer& server, std::span<const std::uint8_t> input) {
    vm::ScriptedInstance instance(vm::CartProgram(), kInstance);
    Ide ide(server);
    ide.Debug("shop", "cart");
    ide.SetBreakpoints({{"common", "n_math", vm::kRound, 1, 0, 30}});
    instance.Start();
    AwaitStopOrReturn(ide);

    while (input.size() >= 2) {
        const std::size_t length = std::min<std::size_t>(input[1], input.size() - 2);
        Send(server, ide, input[0], input.subspan(2, length));
        input = input.subspan(2 + length);
    }
    ide.ReleaseDebugger();
    // A reset leaves no port lingering, which matters at this rate.
    ide.Listener().Reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const DebugServer server;
    const std::size_t hostBlocks = LiveHeapBlocks();
    Debug(server, {data, size});
    Require(OrbLiveBlocks() == 0 && LiveHeapBlocks() == hostBlocks && TakeFaults().empty());
    return 0;
}
