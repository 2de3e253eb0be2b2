#pragma once

#include <string>

namespace vq::test {

// Makes the HTTP library of this process trust a certificate, which is given as two files because each system
// reads another form. False when that fails.
bool TrustCertificate(const std::string& pemPath, const std::string& derPath);

}  // namespace vq::test
