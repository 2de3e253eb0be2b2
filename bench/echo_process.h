#pragma once

#include <sys/types.h>

#include <string>

namespace vq::bench {

// A keep-alive HTTP server that answers each request with the request's own body. It runs in a child
// process, so that its time and memory are not counted. Start it while this process has only one thread.
class EchoProcess {
public:
    EchoProcess();
    ~EchoProcess();
    EchoProcess(const EchoProcess&) = delete;
    EchoProcess& operator=(const EchoProcess&) = delete;

    const std::string& Url() const { return url_; }

private:
    pid_t child_;
    int lifeline_;  // The child ends when this is closed.
    std::string url_;
};

}  // namespace vq::bench
