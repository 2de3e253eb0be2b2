// Makes the handler of an operation from the method that serves it. The method's parameters are the
// operation's, in wire order: one taken by non-const reference is an out value, and any other is an in value.
#pragma once

#include <new>
#include <tuple>
#include <type_traits>

#include "component/debugger/debug_broker.h"
#include "component/debugger/remote_debugger.h"
#include "component/debugger/wire.h"
#include "sdk/orb_skeleton.h"

namespace vq::kst {

// One parameter of a request. An out value starts as zero or empty, and goes out so unless the servant sets
// it.
template <typename Declared>
struct Parameter {
    static constexpr bool kIsOut = std::is_same_v<Declared, std::remove_cvref_t<Declared>&>;

    void ReadIfIn(Wire& wire) {
        if constexpr (!kIsOut) wire.Read(value);
    }
    void WriteIfOut(Wire& wire) const {
        if constexpr (kIsOut) wire.Write(value);
    }

    std::remove_cvref_t<Declared> value{};
};

template <typename... Declared>
void Exchange(Wire wire, auto callServant, Parameter<Declared>... parameters) {
    (parameters.ReadIfIn(wire), ...);
    wire.EndInput();
    if (!wire.Intact()) return;

    const HRESULT result = callServant(parameters.value...);
    wire.Write(result);
    (parameters.WriteIfOut(wire), ...);
}

// An operation of the broker itself.
template <typename... Declared>
void Serve(Wire wire, DebugBroker& broker, HRESULT (DebugBroker::*method)(Declared...)) {
    Exchange(
        wire, [&](auto&... values) { return (broker.*method)(values...); }, Parameter<Declared>{}...);
}

// An operation of one debugger, whose handle comes first on the wire.
template <typename... Declared>
void Serve(Wire wire, DebugBroker& broker, HRESULT (RemoteDebugger::*method)(Declared...)) {
    const auto forward = [&](DebuggerHandle handle, auto&... values) {
        const ComPtr<RemoteDebugger> debugger = broker.FindDebugger(handle);
        return debugger ? (*debugger.*method)(values...) : kFail;
    };
    Exchange(wire, forward, Parameter<DebuggerHandle>{}, Parameter<Declared>{}...);
}

template <auto method>
void VQ_CDECL Handle(KstRequestStream* stream, void* servant) noexcept {
    try {
        Serve(Wire(*stream), *static_cast<DebugBroker*>(servant), method);
    } catch (const std::bad_alloc&) {
        stream->error = kKstNoMemory;
    }
}

}  // namespace vq::kst
