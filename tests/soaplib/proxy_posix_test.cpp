// Left out of the Windows build, which is tested under Wine: its WinHTTP fails each of these.
#include "tests/soaplib/helpers.h"

namespace soaplib {
namespace {

// Wine reports such a response as whole.
TEST(Proxy, AResponseCutBeforeItsBodyIsNoAnswerToAOneWayCall) {
    for (const char* lastBytes : {"HTTP/1.1 200 OK\r\n", "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nCont",
                                  "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n",
                                  "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"})
        ExpectFailureAndRecovery<SOAPSocketException>(vq::test::Reply::HangUp(lastBytes), "connection ended");
}

// Wine reports an error for a chunked body without a chunk.
TEST(Proxy, AnEmptyChunkedBodyAnswersAOneWayCall) {
    const vq::test::ScriptedServer server{
        vq::test::Reply{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n"}};
    EXPECT_EQ(
        RpcProxy(server.Url())->Execute(SOAPMethod("m", "urn:n")).GetMethodElement().GetParameterCount(), 0U);
}

// Wine presents no credentials when it asks a proxy for a tunnel.
TEST(RealPeers, TheProxyCredentialsOpenATunnelAndStayOutOfIt) {
    const SOAPProxyPtr proxy = Through(vq::test::RunningHttpProxy(), vq::test::SecureServiceUrl("echo.php"));
    EXPECT_EQ(Echo(*proxy, "tunnelled"), "tunnelled");
    EXPECT_EQ(Call(*proxy, "requestHeader", "Proxy-Authorization"), "");
}

}  // namespace
}  // namespace soaplib
