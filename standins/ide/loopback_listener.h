#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/tcp_connection.h"

namespace vq::standin {

// Listens on a free loopback port for one connection, and reads from it. A call that has waited for 30
// seconds throws, so that a test fails rather than hangs. One thread at a time may use it.
class LoopbackListener {
public:
    LoopbackListener();
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    platform::TcpEndpoint Endpoint() const { return endpoint_; }

    void Accept();

    // Fills `buffer`. False when the peer closed the connection first.
    [[nodiscard]] bool Read(std::span<std::byte> buffer);

    // Closes the connection and the port, as the end of a process does.
    void Close();

    // Ends the connection with a reset, so that the peer's very next send fails.
    void Reset();

private:
    static constexpr std::intptr_t kNoSocket = -1;

    std::intptr_t listening_ = kNoSocket;
    std::intptr_t connection_ = kNoSocket;
    platform::TcpEndpoint endpoint_;
};

}  // namespace vq::standin
