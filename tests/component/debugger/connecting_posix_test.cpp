// Connecting to an IDE, with the system's socket calls made to fail or to take their time.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "component/debugger/debug_broker.h"
#include "standins/loopback/loopback_listener.h"
#include "standins/vqvm/scripted_instance.h"
#include "tests/support/host_memory_check.h"

namespace vq::kst {

// The linker leads this program's socket calls through the wrappers (--wrap).
int RealSocket(int family, int type, int protocol) asm("__real_socket");
int WrapSocket(int family, int type, int protocol) asm("__wrap_socket");
int RealConnect(int socket, const sockaddr* address, socklen_t size) asm("__real_connect");
int WrapConnect(int socket, const sockaddr* address, socklen_t size) asm("__wrap_connect");
int RealIoctl(int socket, unsigned long request, ...) asm("__real_ioctl");
int WrapIoctl(int socket, unsigned long request, void* argument) asm("__wrap_ioctl");
ssize_t RealSend(int socket, const void* bytes, size_t size, int flags) asm("__real_send");
ssize_t WrapSend(int socket, const void* bytes, size_t size, int flags) asm("__wrap_send");

namespace {

constexpr int kError = 105;

// Runs before each call. When it answers true, the call fails with `kError`.
std::function<bool(std::string_view call)> intercept;

bool Fails(std::string_view call) {
    if (!intercept || !intercept(call)) return false;
    errno = kError;
    return true;
}

}  // namespace

int WrapSocket(int family, int type, int protocol) {
    return Fails("socket") ? -1 : RealSocket(family, type, protocol);
}

int WrapConnect(int socket, const sockaddr* address, socklen_t size) {
    return Fails("connect") ? -1 : RealConnect(socket, address, size);
}

int WrapIoctl(int socket, unsigned long request, void* argument) {
    return Fails("ioctl") ? -1 : RealIoctl(socket, request, argument);
}

ssize_t WrapSend(int socket, const void* bytes, size_t size, int flags) {
    return Fails("send") ? -1 : RealSend(socket, bytes, size, flags);
}

namespace {

class Connecting : public testing::Test {
protected:
    void SetUp() override { standin::vm::TakeTrace(); }

    void TearDown() override {
        intercept = nullptr;
        broker->Close();
    }

    HRESULT CreateDebugger() {
        return broker->CreateDebugger(listener.Endpoint().address, listener.Endpoint().port, handle);
    }

    test::HostMemoryCheck memoryCheck;
    standin::LoopbackListener listener;
    ComPtr<DebugBroker> broker = DebugBroker::Create();
    DebuggerHandle handle = 1;
};

TEST_F(Connecting, EachStepThatFailsGivesItsTraceLineAndNoDebugger) {
    const std::pair<const char*, std::string> cases[] = {
        {"socket", "DBG_Connection::Create - unable to create socket, error  # 105"},
        {"connect", "DBG_Connection::Create - unable to connect to listener, error  # 105"},
        {"ioctl", "DBG_Connection::Create - unable to set socket blocking, error  # 105"},
        {"send", "DBG_Connection::SendMessage - send failure, error  # 105"},
    };
    for (const auto& [step, line] : cases) {
        intercept = [failing = step](std::string_view call) { return call == failing; };
        EXPECT_EQ(CreateDebugger(), kFail);
        EXPECT_EQ(handle, 0U);
        EXPECT_EQ(standin::vm::TakeTrace(), std::vector{line});
    }
}

TEST_F(Connecting, TheBrokerCanBeClosedMeanwhileAndThenHangsUp) {
    std::future<void> closing;
    intercept = [&](std::string_view call) {
        if (call != "connect") return false;
        closing = std::async(std::launch::async, [this] { broker->Close(); });
        EXPECT_EQ(closing.wait_for(std::chrono::seconds(30)), std::future_status::ready)
            << "connecting holds the broker's lock";
        return false;
    };
    EXPECT_EQ(CreateDebugger(), kFail);
    EXPECT_EQ(handle, 0U);

    listener.Accept();
    std::byte message[64];
    EXPECT_TRUE(listener.Read(message)) << "the greeting";
    EXPECT_FALSE(listener.Read(message));
}

}  // namespace
}  // namespace vq::kst
