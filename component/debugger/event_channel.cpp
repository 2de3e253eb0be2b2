/*
 * Carries a debugger's events to its IDE as fixed 64-byte messages over a TCP socket. Create
 * connects, sends the hello and hands out the connection only if both succeed; after that, each
 * event has a method that composes one message and passes it to SendMessage. One lock covers the
 * socket, its state and its last error, and Check turns a socket error into a trace line, the
 * Failed state and kFail.
 */
#include "component/debugger/event_channel.h"

#include <array>

#include "sdk/vm_debug.h"

namespace vq::kst {
namespace {

constexpr char16_t kCannotCreate[] = u"DBG_Connection::Create - unable to create socket, error  # %d";
constexpr char16_t kCannotConnect[] = u"DBG_Connection::Create - unable to connect to listener, error  # %d";
constexpr char16_t kCannotBlock[] = u"DBG_Connection::Create - unable to set socket blocking, error  # %d";
constexpr char16_t kCannotLimitSend[] =
    u"DBG_Connection::Create - unable to set the socket's send timeout, error  # %d";
constexpr char16_t kCannotSend[] = u"DBG_Connection::SendMessage - send failure, error  # %d";

enum class MessageKind : std::uint8_t {
    Hello = 10,
    Stopped = 20,
    InstanceRegistered = 30,
    InstanceDropped = 40,
    InstanceEvent = 50,
    Closing = 60,
    WatchpointHit = 70,
};

// The kind, two values with their most significant byte first, and zeros.
using DbgMessage = std::array<std::byte, 64>;

// Stopped with instance 0x01020304 and value 5 gives the bytes 20, 1, 2, 3, 4, 0, 0, 0, 5 and then
// 55 zeros. The cast to a byte keeps the low eight bits of each shifted value.
DbgMessage Compose(MessageKind kind, std::uint32_t first, std::uint32_t second = 0) {
    DbgMessage message{};
    std::size_t next = 0;
    message[next++] = static_cast<std::byte>(kind);
    for (const std::uint32_t value : {first, second})
        for (const int shift : {24, 16, 8, 0}) message[next++] = static_cast<std::byte>(value >> shift);
    return message;
}

}  // namespace

DbgSocket::State DbgSocket::GetState() const {
    const std::lock_guard lock(lock_);
    return state_;
}

platform::SocketError DbgSocket::LastError() const {
    const std::lock_guard lock(lock_);
    return lastError_;
}

bool DbgSocket::PeerHasClosed() {
    const std::lock_guard lock(lock_);
    return socket_.PeerHasClosed();
}

HRESULT DbgSocket::Connect(platform::TcpEndpoint listener) {
    const std::lock_guard lock(lock_);
    // The chain stops at the first step that fails, as each builds on the ones before it. The
    // state turns Connected only once blocking mode and the send limit are in place.
    if (socket_.Start() != platform::kNoSocketError || Failed(Check(socket_.Open(), kCannotCreate)) ||
        Failed(Check(socket_.Connect(listener), kCannotConnect)) ||
        Failed(Check(socket_.SetBlocking(), kCannotBlock)) ||
        Failed(Check(socket_.LimitSendStall(kStalledSendLimit), kCannotLimitSend)))
        return kFail;
    state_ = State::Connected;
    return kOk;
}

HRESULT DbgSocket::SendMessage(std::span<const std::byte> message) {
    // The lock is held for the whole send, so while one stalls, other senders and even GetState
    // wait for it.
    const std::lock_guard lock(lock_);
    return Check(socket_.Send(message), kCannotSend);
}

// Call with the lock held. A success changes nothing, so after a failed send the state stays
// Failed and lastError_ stays set even if the next send goes through.
HRESULT DbgSocket::Check(platform::SocketError error, const char16_t* traceFormat) {
    if (error == platform::kNoSocketError) return kOk;
    lastError_ = error;
    state_ = State::Failed;
    VmTrace(traceFormat, error);
    return kFail;
}

HRESULT DBG_Connection::Create(DebuggerHandle debugger, platform::TcpEndpoint listener,
                               ComPtr<DBG_Connection>& connection) {
    connection = MakeCounted<DBG_Connection>();
    if (connection && Succeeded(connection->Connect(listener)) && Succeeded(connection->SendHello(debugger)))
        return kOk;
    connection.reset();
    return kFail;
}

HRESULT DBG_Connection::SendHello(DebuggerHandle debugger) {
    return SendMessage(Compose(MessageKind::Hello, debugger));
}

HRESULT DBG_Connection::SendStopped(InstanceId instance, std::uint32_t stopValue) {
    return SendMessage(Compose(MessageKind::Stopped, instance, stopValue));
}

HRESULT DBG_Connection::SendInstanceRegistered(InstanceId instance) {
    return SendMessage(Compose(MessageKind::InstanceRegistered, instance));
}

HRESULT DBG_Connection::SendInstanceDropped(InstanceId instance) {
    return SendMessage(Compose(MessageKind::InstanceDropped, instance));
}

HRESULT DBG_Connection::SendInstanceEvent(InstanceId instance, VmInstanceEvent event) {
    return SendMessage(Compose(MessageKind::InstanceEvent, instance, static_cast<std::uint32_t>(event)));
}

HRESULT DBG_Connection::SendClosing(std::uint32_t reason) {
    return SendMessage(Compose(MessageKind::Closing, reason));
}

HRESULT DBG_Connection::SendWatchpointHit(InstanceId instance, WatchId watch) {
    // A negative watch keeps its bits: -1 travels as four bytes of 255.
    return SendMessage(Compose(MessageKind::WatchpointHit, instance, static_cast<std::uint32_t>(watch)));
}

}  // namespace vq::kst
