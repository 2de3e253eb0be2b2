/*
 * Runs the SOAP client against live peers: a service that echoes or raises a fault, TLS endpoints
 * and an HTTP proxy. Each test builds a proxy object for a URL, calls it and checks the answer or
 * the exception. These tests therefore need running servers, and a failure can come from the
 * environment as well as from the client.
 */
#include "tests/soaplib/helpers.h"
#include "tests/support/soap_peers.h"

namespace soaplib {
namespace {

using namespace vq::test;

constexpr std::string_view kService = "echo.php";

TEST(RealPeers, AServiceEchoesAnyTextAndItsFaults) {
    const SOAPProxyPtr proxy = RpcProxy(ServiceUrl(kService));
    for (const char* text :
         {"  <a> & \"b\" ]]>  ", "one\r\ntwo\rthree\n\t", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"})
        EXPECT_EQ(Echo(*proxy, text), text);

    SOAPMethod method("raiseFault", "http://soapinterop.org/");
    // AddParameter appends even when the name repeats, so the three values travel as three "part"
    // accessors in this order: code, string, detail.
    for (const char* part : {"Client", "Out of stock", "Try tomorrow"})
        method.AddParameter("part").SetValue(part);
    EXPECT_TRUE(FailsWith<SOAPFaultException>(
        "<vqsp_fcode>SOAP-ENV:Client</vqsp_fcode><vqsp_fstring>Out of stock</vqsp_fstring>"
        "<vqsp_fdetailmessage>Try tomorrow</vqsp_fdetailmessage>",
        [&] { proxy->Execute(method); }));
}

TEST(RealPeers, TlsChecksTheCertificateAndTheHostName) {
    EXPECT_EQ(Echo(*RpcProxy(SecureServiceUrl(kService)), "private"), "private");
    // The first URL has an untrusted certificate, the second reaches the secure service under
    // another host name; both must end in the same message.
    for (const std::string& url : {UntrustedServiceUrl(kService), SecureServiceUrl(kService, "localhost")})
        EXPECT_TRUE(FailsWith<SOAPSocketException>("trusted certificate", [&] { Echo(*RpcProxy(url)); }))
            << url;
}

TEST(RealPeers, AnHttpProxyLetsTheRightCredentialsThrough) {
    HttpProxy gate = RunningHttpProxy();
    // The service reports the Via header it received, which shows that the request really passed
    // through the proxy.
    EXPECT_NE(Call(*Through(gate, ServiceUrl(kService)), "requestHeader", "Via").find("tinyproxy"),
              std::string::npos);

    // This proxy hangs up without reading the request, so its status may or may not arrive.
    gate.password = "wrong";
    EXPECT_THROW(Echo(*Through(gate, ServiceUrl(kService))), SOAPException);
    EXPECT_TRUE(FailsWith("through the proxy", [&] { Echo(*Through(gate, SecureServiceUrl(kService))); }));
}

}  // namespace
}  // namespace soaplib
