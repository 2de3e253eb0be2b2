#include "standins/loopback/loopback_listener.h"

#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <stdexcept>

namespace vq::standin {
namespace {

constexpr std::chrono::seconds kPatience{30};

platform::TcpEndpoint InNetworkOrder(std::uint16_t port) {
    const std::array<std::uint8_t, 4> addressBytes = {127, 0, 0, 1};
    const std::array portBytes = {static_cast<std::uint8_t>(port >> 8), static_cast<std::uint8_t>(port)};
    return {std::bit_cast<std::uint32_t>(addressBytes), std::bit_cast<std::uint16_t>(portBytes)};
}

const LoopbackSocket& OnceReadable(const std::optional<LoopbackSocket>& socket) {
    if (!socket.value().WaitUntilReadable(kPatience))
        throw std::runtime_error("nothing arrived at the listener");
    return *socket;
}

}  // namespace

LoopbackListener::LoopbackListener(int receiveBuffer) : endpoint_(InNetworkOrder(port_->Port())) {
    // A connection takes its buffer from the listening socket, and settles its window as it is made.
    if (receiveBuffer != kSystemReceiveBuffer) port_->SetReceiveBuffer(receiveBuffer);
    port_->Listen();
}

void LoopbackListener::Accept() {
    connection_.emplace(OnceReadable(port_).Accept());
}

void LoopbackListener::HoldReceiveBuffer(int bytes) const {
    connection_.value().SetReceiveBuffer(bytes);
}

bool LoopbackListener::Read(std::span<std::byte> buffer) {
    while (unread_.size() < buffer.size()) {
        const std::string piece = OnceReadable(connection_).Receive();
        if (piece.empty()) return false;
        unread_ += piece;
    }
    unread_.erase(0, unread_.copy(reinterpret_cast<char*>(buffer.data()), buffer.size()));
    return true;
}

void LoopbackListener::Write(std::string_view bytes) const {
    connection_.value().Send(bytes);
}

void LoopbackListener::Close() {
    connection_.reset();
    port_.reset();
}

void LoopbackListener::Reset() {
    connection_.value().ResetOnClose();
    Close();
}

}  // namespace vq::standin
