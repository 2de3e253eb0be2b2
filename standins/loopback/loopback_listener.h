#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/tcp_connection.h"
#include "standins/loopback/loopback_socket.h"

namespace vq::standin {

// Listens on a free loopback port for one connection, and reads from it. A call that has waited for 30
// seconds throws, so that a test fails rather than hangs. One thread at a time may use it.
class LoopbackListener {
public:
    // Leaves the size of the receive buffer to the system.
    static constexpr int kSystemReceiveBuffer = 0;

    // A small `receiveBuffer` makes a peer that sends more than is read soon wait.
    explicit LoopbackListener(int receiveBuffer = kSystemReceiveBuffer);

    platform::TcpEndpoint Endpoint() const { return endpoint_; }

    void Accept();

    // Holds the accepted connection's receive buffer at about `bytes` from now on. Its window keeps the scale
    // that the system settled on for a buffer free to grow, as a reader's does before its buffer has grown.
    void HoldReceiveBuffer(int bytes) const;

    // Fills `buffer`. False when the peer closed the connection first.
    [[nodiscard]] bool Read(std::span<std::byte> buffer);

    // Sends `bytes` to the peer, or nothing when it has gone.
    void Write(std::string_view bytes) const;

    // Closes the connection and the port, as the end of a process does.
    void Close();

    // The same with a reset, so that the peer's next send fails.
    void Reset();

private:
    std::optional<LoopbackSocket> port_{std::in_place};
    std::optional<LoopbackSocket> connection_;
    platform::TcpEndpoint endpoint_;
    std::string unread_;
};

}  // namespace vq::standin
