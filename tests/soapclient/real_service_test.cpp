// Proxy calls against PHP's SoapServer: directly, over TLS and through an HTTP proxy.
#include "tests/soapclient/echo_script.h"
#include "tests/support/soap_peers.h"

namespace vq::test {
namespace {

using standin::kNull;
using standin::Object;
using standin::Value;
using testing::IsSubstring;

class RealService : public testing::Test, protected EchoScript {};

TEST_F(RealService, EchoesAnyTextInTheRpcStyleAndWithoutAStyle) {
    const Object proxy = Proxy(ServiceUrl("echo.php"));
    for (const char* style : {"rpc", ""}) {
        proxy.Set("BindingStyle", style);
        for (const Value& text : {Value(" <a> & \"b\" ]]> "), Value("one\r\ntwo\r\t"),
                                  Value(u"\u00E9\u20AC\U0001F600"), Value(""), kNull})
            EXPECT_EQ(proxy.Call("echo", {text}), text);
    }
}

TEST_F(RealService, GreetsInTheDocumentStyle) {
    Class()
        .Variable("BindingStyle", "document")
        .Variable("OmitSoapParameterType", "YES")
        .Function("string greet(string name, ref long letters)",
                  "greet([in] xsd:string name, [out] xsd:int letters) return xsd:string "
                  "greeting@urn:greeter@urn:greeter:greet*GreetRequest*GreetReply");
    Value letters;
    EXPECT_EQ(Proxy(ServiceUrl("greeter.php")).Call("greet", {"Ada", Ref(letters)}), "Hello, Ada");
    EXPECT_EQ(letters, 3);
}

TEST_F(RealService, AFaultArrivesInItsParts) {
    Class().Function("any fail(string code, string text, string detail)",
                     "raiseFault([in] xsd:string code, [in] xsd:string string, [in] xsd:string "
                     "detail)@http://soapinterop.org/");
    const Object fault =
        RaisedBy(Proxy(ServiceUrl("echo.php")), "fail", {"Client", u"Ausverkauft \u20AC", "Try tomorrow"});
    EXPECT_EQ(fault.Get("text"), u"Ausverkauft \u20AC");
    EXPECT_EQ(fault.Call("getFaultCode"), "SOAP-ENV:Client");
    EXPECT_EQ(fault.Call("getFaultString"), u"Ausverkauft \u20AC");
    EXPECT_EQ(fault.Call("getDetailMessage"), "Try tomorrow");
}

TEST_F(RealService, TlsNeedsATrustedCertificateForTheHost) {
    EXPECT_EQ(Proxy(SecureServiceUrl("echo.php")).Call("echo", {"private"}), "private");
    for (const std::string& url :
         {UntrustedServiceUrl("echo.php"), SecureServiceUrl("echo.php", "localhost")})
        EXPECT_PRED_FORMAT2(IsSubstring, "certificate", FailureOf(Proxy(url)));
}

TEST_F(RealService, EachWayOfNamingAnHttpProxyLeadsThroughIt) {
    Class().Function("string header(string name)",
                     "requestHeader([in] xsd:string name) return xsd:string return@http://soapinterop.org/");
    const auto via = [this] { return Proxy(ServiceUrl("echo.php")).Call("header", {"Via"}).Describe(); };
    const HttpProxy gate = RunningHttpProxy();
    const std::string address = gate.host + ":" + std::to_string(gate.port);
    const std::pair<const char*, std::vector<standin::Argument>> ways[] = {
        {"SetProxyServer", {gate.host, gate.port, gate.user, gate.password}},
        {"SetProxyServer", {"http://" + address, gate.user, gate.password}},
        {"setproxyserveroptions",
         {"address='" + address + "', userid='" + gate.user + "', password='" + gate.password + "'"}},
    };
    for (const auto& [function, arguments] : ways) {
        connection = runtime.Create("soapconnection");
        EXPECT_EQ(via(), "null");
        EXPECT_EQ(connection.Call(function, arguments), 0);
        EXPECT_PRED_FORMAT2(IsSubstring, "tinyproxy", via());
    }

    connection.Call("setproxyserveroptions", {"password='wrong'"});
    EXPECT_PRED_FORMAT2(IsSubstring, "proxy", FailureOf(Proxy(SecureServiceUrl("echo.php"))));
}

}  // namespace
}  // namespace vq::test
