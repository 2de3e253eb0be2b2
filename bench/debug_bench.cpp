// debug.stop_resume: a stop at a breakpoint, its event and the IDE's Continue, over a bare 64-byte loopback
// send that is answered by waking the sender.
#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "bench/figure.h"
#include "platform/event.h"
#include "platform/tcp_connection.h"
#include "standins/ide/ide.h"
#include "standins/vqvm/scripted_instance.h"

namespace vq::bench {
namespace {

using namespace standin;

constexpr int kStops = 2000;
constexpr Ide::Id kInstance = 1;
constexpr std::uint32_t kBody = 2;
constexpr std::uint16_t kBreakLine = 20;

void Require(bool condition) {
    if (!condition) throw std::runtime_error("debug.stop_resume: a step failed");
}

// Calls a routine of one line `kStops` times.
vm::Program LoopProgram() {
    const vm::Routine loop = {
        1, u"g", u"c", {}, std::vector<vm::Statement>(kStops, {.line = 10, .calls = kBody})};
    const vm::Routine body = {kBody, u"g", u"c", {}, {{kBreakLine}}};
    return {.package = u"bench", .component = u"loop", .routines = {loop, body}};
}

double DebuggerSeconds() {
    const DebugServer server;
    vm::ScriptedInstance instance(LoopProgram(), kInstance);
    Ide ide(server);
    Require(ide.Debug("bench", "loop") == kOk &&
            ide.SetBreakpoints({{"g", "c", kBody, 1, 0, kBreakLine}}) == kOk);

    return WallSeconds([&] {
        instance.Start();
        Require(ide.NextEvent().kind == EventKind::Registered);
        for (int stop = 0; stop < kStops; ++stop)
            Require(ide.NextEvent().kind == EventKind::Stopped && ide.Continue(kInstance) == kOk);
        instance.Join();
    });
}

double BareSeconds() {
    LoopbackListener listener;
    platform::TcpConnection connection;
    Require(connection.Start() == 0 && connection.Open() == 0 &&
            connection.Connect(listener.Endpoint()) == 0);
    listener.Accept();
    platform::Event resume;

    return WallSeconds([&] {
        const std::jthread sender([&] {
            const std::array<std::byte, 64> message{};
            for (int stop = 0; stop < kStops; ++stop)
                Require(connection.Send(message) == 0 && resume.WaitFor(std::chrono::seconds(30)));
        });
        std::array<std::byte, 64> received{};
        for (int stop = 0; stop < kStops; ++stop) {
            Require(listener.Read(received));
            resume.Signal();
        }
    });
}

}  // namespace

void AddFigures() {
    AddFigure("debug.stop_resume", 2, 15, [] { return DebuggerSeconds() / BareSeconds(); });
}

}  // namespace vq::bench
