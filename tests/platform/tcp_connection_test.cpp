#include "platform/tcp_connection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "standins/loopback/loopback_listener.h"

#ifndef _WIN32
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace vq::platform {
namespace {

// A signal that arrives during a blocking send cuts it short. Windows has no such thing.
void Interrupt([[maybe_unused]] std::jthread& thread) {
#ifndef _WIN32
    struct sigaction action = {};
    action.sa_handler = [](int) {};
    sigaction(SIGUSR1, &action, nullptr);
    pthread_kill(thread.native_handle(), SIGUSR1);
#endif
}

// The network acts a moment after the call that sets it off.
bool Eventually(auto condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline)
        if (condition()) return true;
    return false;
}

class Tcp : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(connection->Start(), kNoSocketError);
        ASSERT_EQ(connection->Open(), kNoSocketError);
    }

    void Connect() {
        ASSERT_EQ(connection->Connect(listener.Endpoint()), kNoSocketError);
        ASSERT_EQ(connection->SetBlocking(), kNoSocketError);
        listener.Accept();
    }

    standin::LoopbackListener listener;
    std::optional<TcpConnection> connection{std::in_place};
};

// A peer that reads takes some of the bytes again and again, however long the whole send takes.
constexpr std::chrono::seconds kLongStall{2};
// More than the system holds for a peer that reads nothing.
constexpr std::size_t kMoreThanTheBuffersHold = 64 << 20;

TEST_F(Tcp, SendsEverythingEvenWhenInterruptedAndClosesAtItsEnd) {
    Connect();
    ASSERT_EQ(connection->LimitSendStall(kLongStall), kNoSocketError);
    std::vector<std::byte> sent(16 << 20);
    for (std::size_t i = 0; i < sent.size(); i += 997) sent[i] = static_cast<std::byte>(i);
    std::jthread sender([&] {
        EXPECT_EQ(connection->Send(sent), kNoSocketError);
        connection.reset();
    });

    std::vector<std::byte> received(sent.size());
    EXPECT_TRUE(listener.Read(std::span(received).first(1)));
    Interrupt(sender);
    EXPECT_TRUE(listener.Read(std::span(received).subspan(1)));
    EXPECT_TRUE(received == sent);
    EXPECT_FALSE(listener.Read(received));
}

TEST_F(Tcp, ASendThatThePeerTakesNothingOfForTheLimitFails) {
    constexpr std::chrono::milliseconds kStall{300};
    Connect();
    ASSERT_EQ(connection->LimitSendStall(kStall), kNoSocketError);
    const std::vector<std::byte> sent(kMoreThanTheBuffersHold);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(connection->Send(sent), kNoSocketError);
    EXPECT_GE(std::chrono::steady_clock::now() - start, kStall);
}

TEST_F(Tcp, APeerThatHasGoneIsSeenAndIsOnlyAnError) {
    Connect();
    EXPECT_FALSE(connection->PeerHasClosed());
    listener.Close();
    EXPECT_TRUE(Eventually([&] { return connection->PeerHasClosed(); }));

    const std::byte message[1] = {};
    EXPECT_TRUE(Eventually([&] { return connection->Send(message) != kNoSocketError; }));
    EXPECT_NE(connection->Send(message), kNoSocketError);
    EXPECT_TRUE(connection->PeerHasClosed());
}

// The connection never reads, so what a peer sent before it went must not keep the close from being seen.
TEST_F(Tcp, APeerThatSentBytesAndWentIsSeenToHaveGone) {
    Connect();
    listener.Write(std::string(2000, 'x'));
    EXPECT_FALSE(connection->PeerHasClosed());
    listener.Close();
    EXPECT_TRUE(Eventually([&] { return connection->PeerHasClosed(); }));
}

TEST_F(Tcp, AClosedPortRefuses) {
    listener.Close();
    EXPECT_NE(connection->Connect(listener.Endpoint()), kNoSocketError);
}

#ifndef _WIN32
// A listener whose queue is full holds a connect up until there is room, which lets a signal cut the call
// short. The connection is made all the same.
TEST_F(Tcp, AConnectThatASignalInterruptsIsStillMade) {
    const int port = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(port, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(port, 0), 0);
    ASSERT_EQ(getsockname(port, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const TcpEndpoint endpoint = {address.sin_addr.s_addr, address.sin_port};

    TcpConnection queued;
    ASSERT_EQ(queued.Open(), kNoSocketError);
    ASSERT_EQ(queued.Connect(endpoint), kNoSocketError);

    std::atomic<bool> done = false;
    SocketError error = kNoSocketError;
    std::jthread connecting([&] {
        error = connection->Connect(endpoint);
        done = true;
    });
    const auto roomAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    bool roomMade = false;
    while (!done) {
        Interrupt(connecting);
        if (!roomMade && std::chrono::steady_clock::now() > roomAt) {
            close(accept(port, nullptr, nullptr));
            roomMade = true;
        }
        std::this_thread::yield();
    }
    EXPECT_EQ(error, kNoSocketError);
    close(port);
}
#endif

}  // namespace
}  // namespace vq::platform
