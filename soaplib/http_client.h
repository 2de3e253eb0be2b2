#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "soaplib/exception.h"
#include "soaplib/url.h"

namespace soaplib {

struct HttpRoute {
    Url endpoint;
    std::optional<Url> proxy;      // Without one the connection is direct, whatever the system's settings.
    std::chrono::seconds timeout;  // For one whole exchange; zero is none.
};

struct HttpResponse {
    int status = 0;
    std::string reason;
    std::string contentType;
    std::string body;

    // Makes room for the announced length at once, as far as a peer can be trusted with that.
    void ExpectBody(std::uint64_t length);
};

// Posts to one endpoint with the system's HTTP library, over a connection that it can keep. It verifies the
// certificate and the host name, and presents the proxy's credentials; the endpoint's are the caller's to
// send. It follows no redirect, keeps no cookie and repeats no request.
class HttpClient {
public:
    static std::unique_ptr<HttpClient> Create(const HttpRoute& route);
    virtual ~HttpClient() = default;

    // Each header is "Name: value" in ASCII. Returns a whole response of any status, or throws HttpError.
    // Without `keepAlive` the connection is closed after the response.
    virtual HttpResponse Post(std::span<const std::string> headers, std::string_view body,
                              bool keepAlive) = 0;
};

enum class HttpFailure { UnknownHost, CannotConnect, Timeout, Untrusted, ConnectionLost, Other };

// Words a failure alike on every system; `detail` is what the system's library had to say.
SOAPSocketException HttpError(const HttpRoute& route, HttpFailure failure, std::string_view detail);

}  // namespace soaplib
