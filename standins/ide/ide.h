#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/hresult.h"
#include "standins/ide/ide_records.h"
#include "standins/libkscl/dispatcher.h"
#include "standins/loopback/loopback_listener.h"

namespace vq::standin {

// A server that has loaded vqkst and made a debug broker.
class DebugServer : public Dispatcher {
public:
    DebugServer();
};

// The answer to a request was a CORBA system exception.
struct SystemException : std::runtime_error {
    explicit SystemException(std::int32_t errorWord)
        : std::runtime_error("CORBA system exception " + std::to_string(errorWord)), code(errorWord) {}

    std::int32_t code;
};

// The result of an operation, and its out values.
template <typename... Out>
using Answer = std::tuple<HRESULT, Out...>;

// Encodes a request and decodes its reply. Throws `SystemException`, and on a reply of another shape.
template <typename... Out>
Answer<Out...> Request(const Dispatcher& server, std::string_view operation, const auto&... in) {
    const Reply reply = server.Invoke(operation, CdrEncode(in...));
    if (reply.error != 0) throw SystemException(reply.error);

    Answer<Out...> answer;
    CdrReader reader(reply.bytes);
    if (!std::apply([&](auto&... out) { return (reader.Get(out) && ...); }, answer) || !reader.AtEnd())
        throw std::runtime_error("ill-formed reply to " + std::string(operation));
    return answer;
}

// The client of the remote debugger: one listener, and the debugger that reports to it. Any thread may make
// requests; one at a time may read events.
class Ide {
public:
    using Id = std::uint32_t;
    using Names = std::vector<std::string>;
    using Variables = std::vector<RemoteVar>;

    // Has the server create a debugger, and reads its greeting. Throws when either fails. A small
    // `receiveBuffer` makes the server's sends wait as soon as this IDE falls behind in reading.
    explicit Ide(const Dispatcher& server, int receiveBuffer = LoopbackListener::kSystemReceiveBuffer);

    Id Handle() const { return handle_; }
    LoopbackListener& Listener() { return listener_; }

    // Waits for the next message on the event channel.
    Event NextEvent();

    // `SetComponents` for one component, then `StartDebugging`.
    HRESULT Debug(const std::string& package, const std::string& component) const;

    HRESULT ReleaseDebugger() const;
    Answer<std::vector<Id>> SetComponents(const Names& packages, const Names& components) const;
    HRESULT StartDebugging() const;
    HRESULT StopDebugging() const;

    HRESULT SetBreakpoints(const std::vector<Location>& locations) const;
    HRESULT UnSetBreakpoints(const std::vector<Id>& breakpointIds, bool all = false) const;
    HRESULT SetWatchpoint(Id instance, std::int32_t watchId, std::string_view name,
                          Scope scope = Scope::Any) const;
    HRESULT UnSetWatchpoint(Id instance, std::int32_t watchId) const;

    HRESULT Step(Id instance, StepMode mode) const;
    HRESULT Continue(Id instance) const;
    HRESULT SetNextExecutableLine(Id instance, std::uint32_t line) const;
    HRESULT SetStepLine(Id instance, std::uint32_t line) const;

    Answer<std::uint32_t, std::vector<Location>> GetCallStack(Id instance) const;
    Answer<Location> GetCurrentStackLocation(Id instance) const;
    Answer<std::int16_t> AdjustCallStack(Id instance, std::int16_t delta, std::int16_t level) const;
    Answer<Location> GetCurrentLocation(Id instance) const;
    Answer<std::string, std::string> GetPackageComponentNames(Id instance) const;

    Answer<Variables> GetRemoteVars(Id instance, Category category) const;
    Answer<Scope, Variables> LookupRemoteVariable(Id instance, std::string_view name,
                                                  Scope scope = Scope::Any) const;
    Answer<Variables> GetRemoteObjVar(Id instance, Id object) const;
    Answer<Variables> GetRemoteArrayInfo(Id instance, Id array) const;

private:
    template <typename... Out>
    Answer<Out...> Ask(std::string_view operation, const auto&... in) const {
        return Request<Out...>(server_, operation, handle_, in...);
    }
    HRESULT Tell(std::string_view operation, const auto&... in) const {
        return std::get<0>(Ask(operation, in...));
    }

    const Dispatcher& server_;
    LoopbackListener listener_;
    Id handle_ = 0;
};

}  // namespace vq::standin
