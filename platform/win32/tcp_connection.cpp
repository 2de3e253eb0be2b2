#include "platform/tcp_connection.h"

#include <algorithm>
#include <array>

#include <winsock.h>

namespace vq::platform {
namespace {

SOCKET Handle(std::intptr_t socket) {
    return static_cast<SOCKET>(socket);
}

SocketError ErrorOf(int result) {
    return result == SOCKET_ERROR ? WSAGetLastError() : kNoSocketError;
}

// The send limit bounds a whole call, however large, so a send goes out in pieces that a peer which keeps
// reading takes well within it. Each piece is a fresh wait.
constexpr std::size_t kSendPiece = 16 << 10;

}  // namespace

TcpConnection::~TcpConnection() {
    if (socket_ != kNoSocket) closesocket(Handle(socket_));
    if (started_) WSACleanup();
}

SocketError TcpConnection::Start() {
    WSADATA details;
    const SocketError error = WSAStartup(MAKEWORD(1, 1), &details);
    started_ = error == kNoSocketError;
    return error;
}

SocketError TcpConnection::Open() {
    socket_ = static_cast<std::intptr_t>(socket(AF_INET, SOCK_STREAM, 0));
    return socket_ == kNoSocket ? WSAGetLastError() : kNoSocketError;
}

SocketError TcpConnection::Connect(TcpEndpoint peer) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = peer.port;
    address.sin_addr.s_addr = peer.address;
    return ErrorOf(connect(Handle(socket_), reinterpret_cast<const sockaddr*>(&address), sizeof address));
}

SocketError TcpConnection::SetBlocking() {
    u_long nonBlocking = 0;
    return ErrorOf(ioctlsocket(Handle(socket_), static_cast<long>(FIONBIO), &nonBlocking));
}

SocketError TcpConnection::LimitSendStall(std::chrono::milliseconds limit) {
    const DWORD timeout = static_cast<DWORD>(limit.count());
    const auto* option = reinterpret_cast<const char*>(&timeout);
    return ErrorOf(setsockopt(Handle(socket_), SOL_SOCKET, SO_SNDTIMEO, option, sizeof timeout));
}

SocketError TcpConnection::Send(std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const std::span<const std::byte> piece = bytes.first(std::min(bytes.size(), kSendPiece));
        const int sent = send(Handle(socket_), reinterpret_cast<const char*>(piece.data()),
                              static_cast<int>(piece.size()), 0);
        if (sent <= 0) return sent < 0 ? WSAGetLastError() : WSAECONNRESET;
        bytes = bytes.subspan(static_cast<std::size_t>(sent));
    }
    return kNoSocketError;
}

bool TcpConnection::PeerHasClosed() {
    // A peer that keeps sending is looked at again on the next call.
    std::array<char, kDroppedPerLook> dropped{};
    for (int read = 0; read < kReadsPerLook; ++read) {
        fd_set readable{.fd_count = 1, .fd_array = {Handle(socket_)}};
        timeval noWait{};
        if (select(0, &readable, nullptr, nullptr, &noWait) == 0) return false;
        if (recv(Handle(socket_), dropped.data(), static_cast<int>(dropped.size()), 0) <= 0) return true;
    }
    return false;
}

}  // namespace vq::platform
