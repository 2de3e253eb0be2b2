#include "tests/support/certificate_store.h"

#include <cstdlib>

namespace vq::test {

bool TrustCertificate(const std::string& pemPath, const std::string& /*derPath*/) {
    return setenv("SSL_CERT_FILE", pemPath.c_str(), 1) == 0;
}

}  // namespace vq::test
