// TCP sockets on 127.0.0.1, for the peers that tests and examples play themselves.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace vq::standin {

// Owns one socket, for one thread at a time. Setting one up throws when the system refuses.
class LoopbackSocket {
public:
    // Holds a free port. Connections to it are refused until Listen is called.
    LoopbackSocket();
    LoopbackSocket(LoopbackSocket&& other) noexcept;
    LoopbackSocket& operator=(LoopbackSocket&&) = delete;
    ~LoopbackSocket();

    std::uint16_t Port() const;
    void Listen() const;
    LoopbackSocket Accept() const;

    // Whether Accept or Receive can return without waiting.
    bool WaitUntilReadable(std::chrono::milliseconds limit) const;

    // The next bytes; none once the peer has gone.
    std::string Receive() const;

    // Gives up quietly when the peer has gone.
    void Send(std::string_view bytes) const;

    // Makes the end of this object's life reset the connection, as a crash would.
    void ResetOnClose() const;

    // Asks the system for a receive buffer of about this size. For a listening socket, before Listen.
    void SetReceiveBuffer(int bytes) const;

private:
    explicit LoopbackSocket(std::intptr_t handle);

    std::intptr_t handle_;
};

}  // namespace vq::standin
