#include "tests/soaplib/helpers.h"

namespace soaplib {
namespace {

// Left alone, Expat would take 200 MB for this tag before its attributes could be counted.
TEST(Expat, IsStoppedWithinATagThatMultipliesItsNamespace) {
    std::string tag = "<r xmlns:p='" + std::string(2000, 'n') + "'";
    for (int i = 0; i < 100'000; ++i) tag += " p:a" + std::to_string(i) + "=''";
    EXPECT_THROW(ReadResponse(vq::test::SoapEnvelope(tag + "/>")), SOAPMemoryException);
}

}  // namespace
}  // namespace soaplib
