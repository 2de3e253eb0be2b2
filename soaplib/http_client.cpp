/*
 * Words a failed exchange as an exception and reserves memory for a response body, without
 * touching any HTTP library itself.
 */
#include "soaplib/http_client.h"

#include <algorithm>

namespace soaplib {
namespace {

const char* Describe(HttpFailure failure) {
    switch (failure) {
    case HttpFailure::UnknownHost: return "the host name is unknown";
    case HttpFailure::CannotConnect: return "could not connect";
    case HttpFailure::Timeout: return "timed out";
    case HttpFailure::Untrusted: return "no secure connection with a trusted certificate for that host";
    case HttpFailure::ConnectionLost: return "the connection ended before the response was complete";
    case HttpFailure::Other: break;
    }
    // Other shares this text with a value outside the enumeration.
    return "HTTP error";
}

}  // namespace

void HttpResponse::ExpectBody(std::uint64_t length) {
    // The limit is 64 << 20 = 67108864 bytes. A longer body still fits, since the string grows as
    // pieces are appended.
    constexpr std::uint64_t kMostOnTrust = std::uint64_t{64} << 20;
    body.reserve(static_cast<std::size_t>(std::min(length, kMostOnTrust)));
}

SOAPSocketException HttpError(const HttpRoute& route, HttpFailure failure, std::string_view detail) {
    // With a proxy and a detail this reads "The request to A through the proxy B failed: timed out
    // (detail)".
    std::string message = "The request to " + route.endpoint.HostAndPort();
    if (route.proxy) message += " through the proxy " + route.proxy->HostAndPort();
    message.append(" failed: ").append(Describe(failure));
    if (!detail.empty()) message.append(" (").append(detail).append(")");
    return SOAPSocketException(message);
}

}  // namespace soaplib
