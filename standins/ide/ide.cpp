/*
 * Plays the development environment's side of a remote debugging session. The constructor opens a
 * listener, has the server create a debugger that is told where to connect, and waits for its
 * greeting. From then on commands travel as named calls to the server, while events come back over
 * the separate connection and are read one by one with NextEvent. Methods that return a bare
 * HRESULT go through Tell, and those that bring values back go through Ask.
 */
#include "standins/ide/ide.h"

#include <algorithm>
#include <array>
#include <span>

namespace vq::standin {
namespace {

// In bytes. Every event has this size whatever it carries, so one read takes exactly one event.
constexpr std::size_t kMessageSize = 64;

// The first byte is the most significant: 00 00 01 02 gives 258. More than four bytes would push
// the first ones out of the result.
std::uint32_t BigEndian(std::span<const std::byte> bytes) {
    std::uint32_t value = 0;
    for (const std::byte next : bytes) value = value << 8 | std::to_integer<std::uint32_t>(next);
    return value;
}

std::uint32_t CountOf(const auto& sequence) {
    return static_cast<std::uint32_t>(sequence.size());
}

}  // namespace

// Any answer but zero from CreateServant ends construction with a SystemException that carries it.
DebugServer::DebugServer() : Dispatcher("vqkst.dll", "_sk_VQDebugger_VQDebugBroker125") {
    if (const std::int32_t error = CreateServant()) throw SystemException(error);
}

// The order matters. The listener must exist before the request, which passes its address and port
// to the server, and the connection can be accepted only after the server has been told of it.
Ide::Ide(const Dispatcher& server, int receiveBuffer) : server_(server), listener_(receiveBuffer) {
    const platform::TcpEndpoint endpoint = listener_.Endpoint();
    const auto [result, handle] =
        Request<Id>(server, "CreateDebugger", endpoint.address, std::uint32_t{endpoint.port});
    if (Failed(result)) throw std::runtime_error("the server made no debugger");

    handle_ = handle;
    listener_.Accept();
    // The greeting must carry the handle that the server has just returned, which ties this
    // connection to that debugger.
    if (NextEvent() != Event{EventKind::Hello, handle_})
        throw std::runtime_error("the debugger did not greet");
}

// A default Event stands for a read that brought no message; only a malformed message throws.
Event Ide::NextEvent() {
    std::array<std::byte, kMessageSize> buffer{};
    if (!listener_.Read(buffer)) return {};

    // Byte 0 is the kind, bytes 1 to 4 and 5 to 8 are two big-endian numbers, and the 55 bytes
    // from 9 to 63 must be zero. Data in the padding would mean that the two sides disagree about
    // the layout.
    const std::span<const std::byte> message = buffer;
    if (std::ranges::any_of(message.subspan(9), [](std::byte padding) { return padding != std::byte{0}; }))
        throw std::runtime_error("an event is not padded with zeros");
    return {static_cast<EventKind>(message[0]), BigEndian(message.subspan(1, 4)),
            BigEndian(message.subspan(5, 4))};
}

// Debugging starts only if the component was accepted; otherwise the caller gets the code of
// SetComponents, the first element of its answer.
HRESULT Ide::Debug(const std::string& package, const std::string& component) const {
    const HRESULT result = std::get<0>(SetComponents({package}, {component}));
    return Failed(result) ? result : StartDebugging();
}

HRESULT Ide::ReleaseDebugger() const {
    return Tell("ReleaseDebugger");
}

// The count sent is that of the packages alone. Debug passes one package and one component, so
// there the two lists are equally long.
Answer<std::vector<Ide::Id>> Ide::SetComponents(const Names& packages, const Names& components) const {
    return Ask<std::vector<Id>>("SetComponents", CountOf(packages), packages, components);
}

HRESULT Ide::StartDebugging() const {
    return Tell("StartDebugging");
}

HRESULT Ide::StopDebugging() const {
    return Tell("StopDebugging");
}

// The closing flag is fixed at false here, whereas UnSetBreakpoints passes on the caller's.
HRESULT Ide::SetBreakpoints(const std::vector<Location>& locations) const {
    return Tell("SetBreakpoints", CountOf(locations), locations, false);
}

HRESULT Ide::UnSetBreakpoints(const std::vector<Id>& breakpointIds, bool all) const {
    return Tell("UnSetBreakpoints", CountOf(breakpointIds), breakpointIds, all);
}

// The caller chooses watchId, since only a result code comes back, and must keep it to remove the
// watchpoint with UnSetWatchpoint.
HRESULT Ide::SetWatchpoint(Id instance, std::int32_t watchId, std::string_view name, Scope scope) const {
    return Tell("SetWatchpoint", instance, watchId, name, scope);
}

HRESULT Ide::UnSetWatchpoint(Id instance, std::int32_t watchId) const {
    return Tell("UnSetWatchpoint", instance, watchId);
}

HRESULT Ide::Step(Id instance, StepMode mode) const {
    return Tell("Step", instance, mode);
}

HRESULT Ide::Continue(Id instance) const {
    return Tell("Continue", instance);
}

HRESULT Ide::SetNextExecutableLine(Id instance, std::uint32_t line) const {
    return Tell("SetNextExecutableLine", instance, line);
}

HRESULT Ide::SetStepLine(Id instance, std::uint32_t line) const {
    return Tell("SetStepLine", instance, line);
}

// A number comes back ahead of the locations, as a value of its own beside the list.
Answer<std::uint32_t, std::vector<Location>> Ide::GetCallStack(Id instance) const {
    return Ask<std::uint32_t, std::vector<Location>>("GetCallStack", instance);
}

Answer<Location> Ide::GetCurrentStackLocation(Id instance) const {
    return Ask<Location>("GetCurrentStackLocation", instance);
}

Answer<std::int16_t> Ide::AdjustCallStack(Id instance, std::int16_t delta, std::int16_t level) const {
    return Ask<std::int16_t>("AdjustCallStack", instance, delta, level);
}

Answer<Location> Ide::GetCurrentLocation(Id instance) const {
    return Ask<Location>("GetCurrentLocation", instance);
}

Answer<std::string, std::string> Ide::GetPackageComponentNames(Id instance) const {
    return Ask<std::string, std::string>("GetPackageComponentNames", instance);
}

Answer<Ide::Variables> Ide::GetRemoteVars(Id instance, Category category) const {
    return Ask<Variables>("GetRemoteVars", instance, category);
}

// A scope goes in and a scope comes back with the variables, so callers should read the answer's
// rather than assume their own.
Answer<Scope, Ide::Variables> Ide::LookupRemoteVariable(Id instance, std::string_view name,
                                                        Scope scope) const {
    return Ask<Scope, Variables>("LookupRemoteVariable", instance, name, scope);
}

// Both parameters are of type Id, so the compiler does not notice if they are swapped; the
// instance comes first, as in GetRemoteArrayInfo.
Answer<Ide::Variables> Ide::GetRemoteObjVar(Id instance, Id object) const {
    return Ask<Variables>("GetRemoteObjVar", instance, object);
}

Answer<Ide::Variables> Ide::GetRemoteArrayInfo(Id instance, Id array) const {
    return Ask<Variables>("GetRemoteArrayInfo", instance, array);
}

}  // namespace vq::standin
