#include "platform/tcp_connection.h"

#include <array>

#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

namespace vq::platform {
namespace {

int Descriptor(std::intptr_t socket) {
    return static_cast<int>(socket);
}

SocketError ErrorOf(int result) {
    return result < 0 ? errno : kNoSocketError;
}

// The bytes sent that the peer has yet to take, or -1.
int Untaken(int socket) {
    int queued = 0;
    return ioctl(socket, SIOCOUTQ, &queued) == 0 ? queued : -1;
}

}  // namespace

TcpConnection::~TcpConnection() {
    if (socket_ != kNoSocket) close(Descriptor(socket_));
}

SocketError TcpConnection::Start() {
    started_ = true;
    return kNoSocketError;
}

SocketError TcpConnection::Open() {
    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return ErrorOf(Descriptor(socket_));
}

SocketError TcpConnection::Connect(TcpEndpoint peer) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = peer.port;
    address.sin_addr.s_addr = peer.address;
    if (connect(Descriptor(socket_), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return kNoSocketError;
    if (errno != EINTR) return errno;

    // A signal ends the call but not the connecting, whose outcome is still to come.
    pollfd connecting = {.fd = Descriptor(socket_), .events = POLLOUT, .revents = 0};
    while (poll(&connecting, 1, -1) < 0)
        if (errno != EINTR) return errno;
    int error = 0;
    socklen_t length = sizeof error;
    return getsockopt(Descriptor(socket_), SOL_SOCKET, SO_ERROR, &error, &length) < 0 ? errno : error;
}

SocketError TcpConnection::SetBlocking() {
    int nonBlocking = 0;
    return ErrorOf(ioctl(Descriptor(socket_), FIONBIO, &nonBlocking));
}

SocketError TcpConnection::LimitSendStall(std::chrono::milliseconds limit) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit);
    const timeval timeout = {
        .tv_sec = static_cast<time_t>(seconds.count()),
        .tv_usec = static_cast<suseconds_t>(std::chrono::microseconds(limit - seconds).count())};
    return ErrorOf(setsockopt(Descriptor(socket_), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout));
}

SocketError TcpConnection::Send(std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        // A call that times out after sending some bytes answers their number, and the next call waits anew.
        const int untakenBefore = Untaken(Descriptor(socket_));
        const ssize_t sent = send(Descriptor(socket_), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The system wakes a waiting sender only once much of its buffer is free, which can take a peer
            // that reads slowly longer than the limit. Only a queue that has not shrunk shows a stall.
            const int untaken = Untaken(Descriptor(socket_));
            if (untaken >= 0 && untaken < untakenBefore) continue;
            return ETIMEDOUT;
        }
        if (sent <= 0) return sent < 0 ? errno : EPIPE;
        bytes = bytes.subspan(static_cast<std::size_t>(sent));
    }
    return kNoSocketError;
}

bool TcpConnection::PeerHasClosed() {
    // A peer that keeps sending is looked at again on the next call.
    std::array<char, kDroppedPerLook> dropped{};
    for (int read = 0; read < kReadsPerLook; ++read) {
        const ssize_t received = recv(Descriptor(socket_), dropped.data(), dropped.size(), MSG_DONTWAIT);
        if (received == 0) return true;
        if (received < 0) return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
    }
    return false;
}

}  // namespace vq::platform
