#include "standins/loopback/loopback_socket.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace vq::standin {
namespace {

constexpr std::intptr_t kNoSocket = -1;
constexpr std::size_t kPieceSize = 65536;

#ifdef _WIN32
using Native = SOCKET;
using Length = int;
constexpr int kSendFlags = 0;
const auto kClose = closesocket;
const auto kPoll = WSAPoll;

std::intptr_t OpenSocket() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    return socket(AF_INET, SOCK_STREAM, 0);
}
#else
using Native = int;
using Length = std::size_t;
constexpr int kSendFlags = MSG_NOSIGNAL;
const auto kClose = close;
const auto kPoll = poll;

std::intptr_t OpenSocket() {
    return socket(AF_INET, SOCK_STREAM, 0);
}
#endif

Native AsNative(std::intptr_t handle) {
    return static_cast<Native>(handle);
}

void Require(bool succeeded, const char* call) {
    if (!succeeded) throw std::runtime_error(std::string(call) + " failed on a test socket");
}

}  // namespace

LoopbackSocket::LoopbackSocket(std::intptr_t handle) : handle_(handle) {
    Require(handle != kNoSocket, "opening");
}

LoopbackSocket::LoopbackSocket() : LoopbackSocket(OpenSocket()) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Require(bind(AsNative(handle_), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind");
}

LoopbackSocket::LoopbackSocket(LoopbackSocket&& other) noexcept
    : handle_(std::exchange(other.handle_, kNoSocket)) {}

LoopbackSocket::~LoopbackSocket() {
    if (handle_ != kNoSocket) kClose(AsNative(handle_));
}

std::uint16_t LoopbackSocket::Port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    Require(getsockname(AsNative(handle_), reinterpret_cast<sockaddr*>(&address), &size) == 0, "getsockname");
    return ntohs(address.sin_port);
}

void LoopbackSocket::Listen() const {
    Require(listen(AsNative(handle_), SOMAXCONN) == 0, "listen");
}

LoopbackSocket LoopbackSocket::Accept() const {
    return LoopbackSocket(accept(AsNative(handle_), nullptr, nullptr));
}

bool LoopbackSocket::WaitUntilReadable(std::chrono::milliseconds limit) const {
    pollfd wanted{AsNative(handle_), POLLIN, 0};
    int ready = 0;
    do {  // A signal, such as the fuzzer's timer, cuts the wait short.
        errno = 0;
        ready = kPoll(&wanted, 1, static_cast<int>(limit.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

std::string LoopbackSocket::Receive() const {
    char piece[kPieceSize];
    const auto length = recv(AsNative(handle_), piece, sizeof piece, 0);
    return length > 0 ? std::string(piece, length) : "";
}

void LoopbackSocket::Send(std::string_view bytes) const {
    while (!bytes.empty()) {
        const auto sent =
            send(AsNative(handle_), bytes.data(), static_cast<Length>(bytes.size()), kSendFlags);
        if (sent <= 0) return;
        bytes.remove_prefix(sent);
    }
}

void LoopbackSocket::ResetOnClose() const {
    const linger none{.l_onoff = 1, .l_linger = 0};
    const auto* option = reinterpret_cast<const char*>(&none);
    Require(setsockopt(AsNative(handle_), SOL_SOCKET, SO_LINGER, option, sizeof none) == 0, "setsockopt");
}

void LoopbackSocket::SetReceiveBuffer(int bytes) const {
    const auto* option = reinterpret_cast<const char*>(&bytes);
    Require(setsockopt(AsNative(handle_), SOL_SOCKET, SO_RCVBUF, option, sizeof bytes) == 0, "setsockopt");
}

}  // namespace vq::standin
