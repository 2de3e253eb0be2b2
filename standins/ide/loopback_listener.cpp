#include "standins/ide/loopback_listener.h"

#include <stdexcept>
#include <utility>

#include "standins/ide/system_sockets.h"

namespace vq::standin {
namespace {

constexpr int kPatienceMilliseconds = 30'000;

Socket Handle(std::intptr_t socket) {
    return static_cast<Socket>(socket);
}

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

void AwaitInput(std::intptr_t socket) {
    pollfd entry{.fd = Handle(socket), .events = POLLIN};
    Require(PollSocket(entry, kPatienceMilliseconds) == 1, "nothing arrived at the listener");
}

}  // namespace

LoopbackListener::LoopbackListener() {
    StartSockets();
    listening_ = static_cast<std::intptr_t>(socket(AF_INET, SOCK_STREAM, 0));

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    Require(bind(Handle(listening_), generic, size) == 0 && listen(Handle(listening_), 1) == 0 &&
                getsockname(Handle(listening_), generic, &size) == 0,
            "cannot listen on the loopback address");
    endpoint_ = {address.sin_addr.s_addr, address.sin_port};
}

LoopbackListener::~LoopbackListener() {
    Close();
    StopSockets();
}

void LoopbackListener::Accept() {
    AwaitInput(listening_);
    connection_ = static_cast<std::intptr_t>(accept(Handle(listening_), nullptr, nullptr));
    Require(connection_ != kNoSocket, "cannot accept the connection");
}

bool LoopbackListener::Read(std::span<std::byte> buffer) {
    while (!buffer.empty()) {
        AwaitInput(connection_);
        const auto received = recv(Handle(connection_), reinterpret_cast<char*>(buffer.data()),
                                   static_cast<ReadSize>(buffer.size()), 0);
        if (received <= 0) return false;
        buffer = buffer.subspan(static_cast<std::size_t>(received));
    }
    return true;
}

void LoopbackListener::Close() {
    for (std::intptr_t* socket : {&connection_, &listening_})
        if (*socket != kNoSocket) CloseSocket(Handle(std::exchange(*socket, kNoSocket)));
}

void LoopbackListener::Reset() {
    const linger dropAtOnce{.l_onoff = 1, .l_linger = 0};
    setsockopt(Handle(connection_), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&dropAtOnce),
               sizeof dropAtOnce);
    Close();
}

}  // namespace vq::standin
