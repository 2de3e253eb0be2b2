#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vq::platform {

// An IPv4 address and a port, both in network byte order.
struct TcpEndpoint {
    std::uint32_t address = 0;
    std::uint16_t port = 0;
};

// The system's number for a failed socket call, or `kNoSocketError`.
using SocketError = int;
inline constexpr SocketError kNoSocketError = 0;

// The sending end of a TCP connection. It is set up by `Start`, `Open`, `Connect`, `SetBlocking` and, if
// sends are to give up on a peer that takes nothing, `LimitSendStall`, in that order, and closed by its
// destructor. One thread at a time may use it.
class TcpConnection {
public:
    TcpConnection() = default;
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    // Starts the system's socket library for the life of this object.
    [[nodiscard]] SocketError Start();
    [[nodiscard]] SocketError Open();
    [[nodiscard]] SocketError Connect(TcpEndpoint peer);
    [[nodiscard]] SocketError SetBlocking();
    // From now on a send fails once the peer has taken none of its bytes for about `limit`; a peer that keeps
    // taking some keeps it going. After such a failure the connection is of no further use.
    [[nodiscard]] SocketError LimitSendStall(std::chrono::milliseconds limit);

    // Blocks until all the bytes are sent. A peer that has gone is an error, and never a signal.
    [[nodiscard]] SocketError Send(std::span<const std::byte> bytes);

    // Whether the peer has closed or reset the connection. Never waits. This connection only sends, so what
    // the peer sent is read and dropped: unread bytes would hide the close behind them.
    [[nodiscard]] bool PeerHasClosed();

private:
    static constexpr std::intptr_t kNoSocket = -1;
    static constexpr std::size_t kDroppedPerLook = 512;
    static constexpr int kReadsPerLook = 16;

    std::intptr_t socket_ = kNoSocket;
    bool started_ = false;
};

}  // namespace vq::platform
