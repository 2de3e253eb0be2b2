#include "tests/support/certificate_store.h"

#include <windows.h>

#include <wincrypt.h>

#include "tests/support/environment.h"

namespace vq::test {

// The store is that of the build folder's own Wine prefix.
bool TrustCertificate(const std::string& /*pemPath*/, const std::string& derPath) {
    const std::string certificate = ReadFile(derPath);
    const HCERTSTORE store = CertOpenSystemStoreW(0, L"ROOT");
    const BOOL added = CertAddEncodedCertificateToStore(
        store, X509_ASN_ENCODING, reinterpret_cast<const BYTE*>(certificate.data()),
        static_cast<DWORD>(certificate.size()), CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
    return CertCloseStore(store, 0) && added;
}

}  // namespace vq::test
