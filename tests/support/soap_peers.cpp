#include "tests/support/soap_peers.h"

#ifdef _WIN32
#include <windows.h>

#include <wincrypt.h>
#endif

#include <cstdlib>
#include <stdexcept>

#include "tests/support/environment.h"

namespace vq::test {
namespace {

constexpr std::string_view kLoopback = "127.0.0.1";

// Wine takes a proxy that has the endpoint's host name for the endpoint itself.
constexpr const char* kProxyHost = "127.0.0.2";

std::string Setting(std::string_view key) {
    return ServerSetting("soap", key);
}

std::string UrlOf(std::string scheme, std::string_view host, std::string_view portKey,
                  std::string_view script) {
    return scheme.append("://").append(host).append(":").append(Setting(portKey)).append("/").append(script);
}

#ifdef _WIN32
// The store is that of the build folder's own Wine prefix.
bool TrustCertificate() {
    const std::string certificate = ReadFile(Setting("certificate_der"));
    const HCERTSTORE store = CertOpenSystemStoreW(0, L"ROOT");
    const BOOL added = CertAddEncodedCertificateToStore(
        store, X509_ASN_ENCODING, reinterpret_cast<const BYTE*>(certificate.data()),
        static_cast<DWORD>(certificate.size()), CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
    return CertCloseStore(store, 0) && added;
}
#else
bool TrustCertificate() {
    return setenv("SSL_CERT_FILE", Setting("certificate").c_str(), 1) == 0;
}
#endif

}  // namespace

std::string ServiceUrl(std::string_view script) {
    return UrlOf("http", kLoopback, "port", script);
}

std::string SecureServiceUrl(std::string_view script, std::string_view host) {
    static const bool kIsTrusted = TrustCertificate();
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
