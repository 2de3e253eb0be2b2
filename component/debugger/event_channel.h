#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>

#include "component/debugger/identifiers.h"
#include "component/debugger/ref_counted.h"
#include "platform/tcp_connection.h"
#include "sdk/vm_debug_records.h"

namespace vq::kst {

// A send to an IDE that has taken nothing of it for this long fails, as if the IDE had gone: one that has
// stopped reading would otherwise hold up every thread that reports to its debugger. An IDE that takes some
// of it within each such span, however little, is never cut off.
inline constexpr std::chrono::seconds kStalledSendLimit{5};

// A socket that writes each of its failures to the machine's trace, and answers kFail for it.
class DbgSocket : public DbgRefCounted {
public:
    enum class State { New = 0, Connected = 1, Failed = 3 };

    // A failed socket stays in place: each later send succeeds or fails by itself.
    State GetState() const;
    platform::SocketError LastError() const;

    bool PeerHasClosed();

protected:
    HRESULT Connect(platform::TcpEndpoint listener);

    // Messages of different threads never mix.
    HRESULT SendMessage(std::span<const std::byte> message);

private:
    HRESULT Check(platform::SocketError error, const char16_t* traceFormat);

    mutable std::mutex lock_;
    platform::TcpConnection socket_;
    platform::SocketError lastError_ = platform::kNoSocketError;
    State state_ = State::New;
};

// The channel on which one debugger announces events to its IDE. It only sends, and a send blocks until the
// system has taken the whole message, or fails once it has stalled for `kStalledSendLimit`. Any thread may
// send. The last reference closes the connection.
class DBG_Connection final : public DbgSocket {
public:
    // Connects to the IDE's listener and greets it with the debugger's handle. On failure `connection` is
    // null.
    static HRESULT Create(DebuggerHandle debugger, platform::TcpEndpoint listener,
                          ComPtr<DBG_Connection>& connection);

    HRESULT SendStopped(InstanceId instance, std::uint32_t stopValue);
    HRESULT SendInstanceRegistered(InstanceId instance);
    // That an instance has been let go of before its end. Nothing sends it yet.
    HRESULT SendInstanceDropped(InstanceId instance);
    HRESULT SendInstanceEvent(InstanceId instance, VmInstanceEvent event);
    // That the channel is about to be closed, for a reason of the debugger's own. Nothing sends it yet.
    HRESULT SendClosing(std::uint32_t reason);
    HRESULT SendWatchpointHit(InstanceId instance, WatchId watch);

private:
    HRESULT SendHello(DebuggerHandle debugger);
};

}  // namespace vq::kst
