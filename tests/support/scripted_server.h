// An HTTP server in the test's own process, which answers what it is told to, however wrong, and records
// what it is asked.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "standins/loopback/loopback_socket.h"

namespace vq::test {

struct RecordedRequest {
    std::string head;  // The request line and the headers, as they came.
    std::string body;
    int connection = 0;  // Which of the server's connections carried it, from 1.

    std::string RequestLine() const { return head.substr(0, head.find('\r')); }
    std::optional<std::string> Header(std::string_view name) const;
};

// A SOAP 1.1 envelope around the content of its Body. It declares the prefixes env, enc, xsi and xsd.
std::string SoapEnvelope(std::string_view bodyContent);

struct Reply {
    std::string bytes;
    bool closes = false;  // Whether the connection is closed after them.

    // A whole response; `status` is for instance "404 Not Found".
    static Reply Http(std::string_view status, std::string_view body,
                      std::string_view contentType = "text/xml");
    static Reply Soap(std::string_view bodyContent) { return Http("200 OK", SoapEnvelope(bodyContent)); }
    static Reply Fault(std::string_view code, std::string_view string, std::string_view detail = {});
    static Reply Silence() { return {}; }
    static Reply HangUp(std::string_view lastBytes = {}) { return {std::string(lastBytes), true}; }
};

class ScriptedServer {
public:
    using Responder = std::function<Reply(const RecordedRequest&)>;

    // Gives the replies in turn, and then the last one again and again.
    ScriptedServer(std::initializer_list<Reply> replies);
    // Calls the responder on threads of the server, for one request at a time.
    explicit ScriptedServer(Responder responder);
    ~ScriptedServer();

    std::uint16_t Port() const { return port_; }
    std::string Url(std::string_view path = "/") const;

    // A request is recorded before it is answered.
    std::vector<RecordedRequest> Requests() const;

    // Whether `count` connections, ended by either side, have been closed here within the limit.
    bool WaitForClosedConnections(int count, std::chrono::milliseconds limit) const;

private:
    void AcceptConnections();
    void Serve(standin::LoopbackSocket socket, int connection);
    bool ReceiveMore(const standin::LoopbackSocket& socket, std::string& received) const;
    Reply Answer(RecordedRequest request);

    const Responder responder_;
    const standin::LoopbackSocket listener_;
    const std::uint16_t port_ = listener_.Port();
    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
    int closedConnections_ = 0;
    mutable std::condition_variable connectionClosed_;
    std::atomic<bool> isStopping_ = false;
    std::thread acceptor_;
};

// An address that refuses every connection for as long as this object lives.
class RefusingServer {
public:
    std::string Url() const;

private:
    standin::LoopbackSocket socket_;
};

}  // namespace vq::test
