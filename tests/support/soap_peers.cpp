/*
 * Builds the addresses and proxy data of the SOAP peers from the "soap" server settings, which are
 * read again on each call, while the certificate's trust is set up once for the process.
 */
#include "tests/support/soap_peers.h"

#include <stdexcept>

#include "tests/support/certificate_store.h"
#include "tests/support/environment.h"

namespace vq::test {
namespace {

constexpr std::string_view kLoopback = "127.0.0.1";

// Wine takes a proxy that has the endpoint's host name for the endpoint itself.
constexpr const char* kProxyHost = "127.0.0.2";

std::string Setting(std::string_view key) {
    return ServerSetting("soap", key);
}

// The script comes without a leading slash, since one is put in here.
std::string UrlOf(std::string scheme, std::string_view host, std::string_view portKey,
                  std::string_view script) {
    return scheme.append("://").append(host).append(":").append(Setting(portKey)).append("/").append(script);
}

}  // namespace

std::string ServiceUrl(std::string_view script) {
    return UrlOf("http", kLoopback, "port", script);
}

std::string SecureServiceUrl(std::string_view script, std::string_view host) {
    // The first call sets up the trust and later ones reuse the result, so after a false each
    // later call throws too.
    static const bool kIsTrusted = TrustCertificate(Setting("certificate"), Setting("certificate_der"));
    if (!kIsTrusted) throw std::runtime_error("cannot trust the test certificate");
    return UrlOf("https", host, "trusted_port", script);
}

std::string UntrustedServiceUrl(std::string_view script) {
    return UrlOf("https", kLoopback, "untrusted_port", script);
}

HttpProxy RunningHttpProxy() {
    return {kProxyHost, std::stoi(Setting("proxy_port")), Setting("proxy_user"), Setting("proxy_password")};
}

}  // namespace vq::test
