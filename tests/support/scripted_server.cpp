#include "tests/support/scripted_server.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace vq::test {
namespace {

constexpr std::chrono::milliseconds kStopCheckInterval{5};
constexpr std::string_view kEndOfHead = "\r\n\r\n";

std::string UrlOf(std::uint16_t port, std::string_view path) {
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

std::string Element(const std::string& name, std::string_view content) {
    return '<' + name + '>' + std::string(content) + "</" + name + '>';
}

ScriptedServer::Responder InTurn(std::vector<Reply> replies) {
    return [replies = std::move(replies), next = std::size_t{0}](const RecordedRequest&) mutable {
        return replies.at(std::min(next++, replies.size() - 1));
    };
}

}  // namespace

std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
    const std::string label = "\r\n" + std::string(name) + ": ";
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const auto found = std::ranges::search(head, label, {}, lower, lower);
    if (found.empty()) return std::nullopt;
    return std::string(found.end(), std::find(found.end(), head.end(), '\r'));
}

std::string SoapEnvelope(std::string_view bodyContent) {
    return "<env:Envelope xmlns:env='http://schemas.xmlsoap.org/soap/envelope/'"
           " xmlns:enc='http://schemas.xmlsoap.org/soap/encoding/'"
           " xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
           "xmlns:xsd='http://www.w3.org/2001/XMLSchema'>" +
           Element("env:Body", bodyContent) + "</env:Envelope>";
}

Reply Reply::Http(std::string_view status, std::string_view body, std::string_view contentType) {
    std::string bytes = "HTTP/1.1 ";
    bytes.append(status).append("\r\nContent-Type: ").append(contentType);
    bytes.append("\r\nContent-Length: ").append(std::to_string(body.size())).append(kEndOfHead).append(body);
    return {std::move(bytes)};
}

Reply Reply::Fault(std::string_view code, std::string_view string, std::string_view detail) {
    const std::string parts =
        Element("faultcode", code) + Element("faultstring", string) + Element("detail", detail);
    return Http("500 Internal Server Error", SoapEnvelope(Element("env:Fault", parts)));
}

ScriptedServer::ScriptedServer(std::initializer_list<Reply> replies) : ScriptedServer(InTurn(replies)) {}

ScriptedServer::ScriptedServer(Responder responder) : responder_(std::move(responder)) {
    listener_.Listen();
    acceptor_ = std::thread(&ScriptedServer::AcceptConnections, this);
}

ScriptedServer::~ScriptedServer() {
    isStopping_ = true;
    acceptor_.join();
}

std::string ScriptedServer::Url(std::string_view path) const {
    return UrlOf(port_, path);
}

std::vector<RecordedRequest> ScriptedServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

bool ScriptedServer::WaitForClosedConnections(int count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    return connectionClosed_.wait_for(lock, limit, [&] { return closedConnections_ >= count; });
}

void ScriptedServer::AcceptConnections() {
    std::vector<std::jthread> connections;
    while (!isStopping_) {
        if (!listener_.WaitUntilReadable(kStopCheckInterval)) continue;
        const int number = static_cast<int>(connections.size()) + 1;
        connections.emplace_back(
            [this, number](standin::LoopbackSocket socket) {
                Serve(std::move(socket), number);
                const std::lock_guard lock(mutex_);
                ++closedConnections_;
                connectionClosed_.notify_all();
            },
            listener_.Accept());
    }
}

// Owns the socket, so that the connection is closed when this returns.
void ScriptedServer::Serve(standin::LoopbackSocket socket, int connection) {
    for (std::string received;;) {
        while (received.find(kEndOfHead) == std::string::npos)
            if (!ReceiveMore(socket, received)) return;
        RecordedRequest request{
            received.substr(0, received.find(kEndOfHead) + kEndOfHead.size()), {}, connection};

        const std::size_t bodyLength = std::stoul(request.Header("Content-Length").value_or("0"));
        while (received.size() < request.head.size() + bodyLength)
            if (!ReceiveMore(socket, received)) return;
        request.body = received.substr(request.head.size(), bodyLength);
        received.erase(0, request.head.size() + bodyLength);

        const Reply reply = Answer(std::move(request));
        socket.Send(reply.bytes);
        if (reply.closes) return;
    }
}

bool ScriptedServer::ReceiveMore(const standin::LoopbackSocket& socket, std::string& received) const {
    while (!socket.WaitUntilReadable(kStopCheckInterval))
        if (isStopping_) return false;
    const std::string piece = socket.Receive();
    received += piece;
    return !piece.empty();
}

Reply ScriptedServer::Answer(RecordedRequest request) {
    const std::lock_guard lock(mutex_);
    return responder_(requests_.emplace_back(std::move(request)));
}

std::string RefusingServer::Url() const {
    return UrlOf(socket_.Port(), "/");
}

}  // namespace vq::test
