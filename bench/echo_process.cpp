/*
 * Forks a child that serves HTTP and sends its URL to the parent over a socket pair. The same pair
 * then ties the two lives together: the child blocks in a read that gives 0 once the parent's end
 * is closed, and exits.
 */
#include "bench/echo_process.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "tests/support/scripted_server.h"

namespace vq::bench {
namespace {

[[noreturn]] void Serve(int lifeline) {
    const test::ScriptedServer server(
        [](const test::RecordedRequest& request) { return test::Reply::Http("200 OK", request.body); });
    const std::string url = server.Url();
    char nothing = 0;
    _exit(write(lifeline, url.data(), url.size()) > 0 && read(lifeline, &nothing, 1) == 0 ? 0 : 1);
}

}  // namespace

EchoProcess::EchoProcess() {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends.data()) != 0)
        throw std::runtime_error("socketpair failed");
    child_ = fork();
    // Each process keeps one end. If the child kept a copy of the parent's, its read would never
    // see the end of the stream.
    close(ends[child_ == 0 ? 0 : 1]);
    if (child_ == 0) Serve(ends[1]);
    lifeline_ = ends[0];

    std::array<char, 64> url{};
    const ssize_t length = read(lifeline_, url.data(), url.size());
    if (length <= 0) throw std::runtime_error("the echo server did not start");
    url_.assign(url.data(), length);
}

EchoProcess::~EchoProcess() {
    close(lifeline_);
    waitpid(child_, nullptr, 0);
}

}  // namespace vq::bench
