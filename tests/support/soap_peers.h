// The real peers of the SOAP tests: PHP services, the same behind TLS, and an HTTP proxy. A test that uses
// them names "soap" under SERVERS.
#pragma once

#include <string>
#include <string_view>

namespace vq::test {

// The address of a script in tests/support/soap_services/, such as "echo.php".
std::string ServiceUrl(std::string_view script);

// The same over TLS, with a certificate that is good for 127.0.0.1 alone. Makes this process trust it.
std::string SecureServiceUrl(std::string_view script, std::string_view host = "127.0.0.1");

// The same with a certificate that nobody trusts.
std::string UntrustedServiceUrl(std::string_view script);

// The proxy lets through only requests with its credentials, and adds a Via header to those.
struct HttpProxy {
    std::string host;
    int port;
    std::string user;
    std::string password;
};
HttpProxy RunningHttpProxy();

}  // namespace vq::test
