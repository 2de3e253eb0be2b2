#include "platform/tcp_connection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <future>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "standins/loopback/loopback_listener.h"

#ifndef _WIN32
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/syscall.h>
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

constexpr std::chrono::seconds kPatience{30};
constexpr std::chrono::milliseconds kLookAgainAfter{1};

// The network acts a moment after the call that sets it off, and other threads when they get there.
bool Eventually(auto condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(kLookAgainAfter))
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

// The system may wake a waiting sender only once much of its buffer is free, and a peer that reads at a
// steady pace frees it slowly, most of all when its receive buffer is too small to hide the wait. Whether the
// bytes go out in one call or in many small ones, each byte that the peer takes counts, and no single call is
// bounded.
struct SendShape {
    const char* name;
    std::size_t bytesPerCall;
};

void PrintTo(const SendShape& shape, std::ostream* out) {
    *out << shape.name;
}

class TcpToASteadyReader : public Tcp, public testing::WithParamInterface<SendShape> {};

TEST_P(TcpToASteadyReader, ASendGoesOnForAsLongAsThePeerKeepsReading) {
    constexpr std::chrono::seconds kShortStall{1};
    constexpr std::size_t kReadEachTime = 64 << 10;
    constexpr std::chrono::milliseconds kReadEvery{100};
    // The size that a receive buffer starts with, 128 KB: Linux, and Wine on it, counts twice what is asked.
    constexpr int kFirstReceiveBuffer = 64 << 10;
    Connect();
    listener.HoldReceiveBuffer(kFirstReceiveBuffer);
    ASSERT_EQ(connection->LimitSendStall(kShortStall), kNoSocketError);
    std::vector<std::byte> sent(8 << 20);
    for (std::size_t i = 0; i < sent.size(); i += 991) sent[i] = static_cast<std::byte>(i);
    const std::shared_future<SocketError> sending = std::async(std::launch::async, [&] {
        for (std::span<const std::byte> rest = sent; !rest.empty();) {
            const std::size_t size = std::min(rest.size(), GetParam().bytesPerCall);
            if (const SocketError error = connection->Send(rest.first(size)); error != kNoSocketError)
                return error;
            rest = rest.subspan(size);
        }
        return kNoSocketError;
    });
    const auto hasFailed = [&] {
        return sending.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
               sending.get() != kNoSocketError;
    };

    std::vector<std::byte> received(sent.size());
    auto due = std::chrono::steady_clock::now();
    for (std::size_t offset = 0; offset < received.size() && !hasFailed(); offset += kReadEachTime) {
        std::this_thread::sleep_until(due += kReadEvery);
        ASSERT_TRUE(listener.Read(std::span(received).subspan(offset, kReadEachTime)));
    }
    EXPECT_EQ(sending.get(), kNoSocketError);
    EXPECT_TRUE(received == sent);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TcpToASteadyReader,
                         testing::Values(SendShape{"InOneCall", 8 << 20}, SendShape{"InMessages", 64}),
                         [](const auto& shape) { return shape.param.name; });

TEST_F(Tcp, ASendThatThePeerTakesNothingOfForTheLimitFails) {
    constexpr std::chrono::milliseconds kStall{300};
    Connect();
    ASSERT_EQ(connection->LimitSendStall(kStall), kNoSocketError);
    const std::vector<std::byte> sent(kMoreThanTheBuffersHold);
    const auto start = std::chrono::steady_clock::now();
    std::future<SocketError> sending = std::async(std::launch::async, [&] { return connection->Send(sent); });
    if (sending.wait_for(kPatience) == std::future_status::timeout) {
        ADD_FAILURE() << "the send never gave up";
        listener.Reset();
    }
    EXPECT_NE(sending.get(), kNoSocketError);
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
// The system call that a thread of this process waits in, if any.
long WaitingCall(pid_t thread) {
    std::ifstream state("/proc/self/task/" + std::to_string(thread) + "/syscall");
    long call = -1;
    return state >> call ? call : -1;
}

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

    std::atomic<pid_t> connector = 0;
    std::promise<SocketError> outcome;
    std::future<SocketError> connected = outcome.get_future();
    std::jthread connecting([&] {
        connector = gettid();
        outcome.set_value(connection->Connect(endpoint));
    });
    ASSERT_TRUE(Eventually([&] { return connector != 0 && WaitingCall(connector) == SYS_connect; }));
    Interrupt(connecting);
    EXPECT_TRUE(Eventually([&] { return WaitingCall(connector) != SYS_connect; }))
        << "the signal cut it short";

    close(accept(port, nullptr, nullptr));
    ASSERT_EQ(connected.wait_for(kPatience), std::future_status::ready);
    EXPECT_EQ(connected.get(), kNoSocketError);
    close(port);
}
#endif

}  // namespace
}  // namespace vq::platform
