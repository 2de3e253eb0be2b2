#include "soaplib/proxy.h"

#include "soaplib/namespaces.h"
#include "tests/soaplib/helpers.h"

namespace soaplib {
namespace {

using vq::test::Reply;
using vq::test::ScriptedServer;
using vq::test::SoapEnvelope;

TEST(Proxy, PostsOverOneConnectionWithTheCredentialsOfTheUrl) {
    const ScriptedServer server{Answer("one"), Answer("two")};
    const SOAPProxyPtr proxy =
        RpcProxy("http://ann%40x:p%3A%25w@" + server.Url("/a%20b?c=@").substr(sizeof "http:/"), 0);
    EXPECT_EQ(Echo(*proxy), "one");
    EXPECT_EQ(Echo(*proxy), "two");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].RequestLine(), "POST /a%20b?c=@ HTTP/1.1");
    EXPECT_EQ(requests[0].Header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(requests[0].Header("Authorization"), "Basic YW5uQHg6cDoldw==");
    EXPECT_EQ(requests[1].head + requests[1].body, requests[0].head + requests[0].body);
    EXPECT_EQ(requests[1].connection, 1);
}

TEST(Proxy, ConnectsAgainWhenTheServerHasDroppedAnIdleConnection) {
    const ScriptedServer server{Reply::HangUp(Answer("one").bytes), Answer("two")};
    const SOAPProxyPtr proxy = RpcProxy(server.Url());
    EXPECT_EQ(Echo(*proxy), "one");
    ASSERT_TRUE(server.WaitForClosedConnections(1, std::chrono::seconds(kPatientTimeout)));
    EXPECT_EQ(Echo(*proxy), "two");
    EXPECT_EQ(server.Requests().at(1).connection, 2);
}

TEST(Proxy, QuotesTheSoapAction) {
    const ScriptedServer server{Answer("")};
    const SOAPProxyPtr proxy = RpcProxy(server.Url());
    const std::pair<std::optional<std::string_view>, const char*> cases[] = {
        {std::nullopt, R"("")"},
        {"", R"("")"},
        {"urn:a#b", R"("urn:a#b")"},
        {R"("urn:quoted")", R"("urn:quoted")"},
        {"urn:\"\xC3\xA9", R"("urn:%22%C3%A9")"},
    };
    for (const auto& [action, header] : cases) {
        proxy->Execute(SOAPMethod("m", "urn:n", action));
        EXPECT_EQ(server.Requests().back().Header("SOAPAction"), header);
    }

    EXPECT_TRUE(
        FailsWith("line break", [&] { proxy->Execute(SOAPMethod("m", "urn:n", "a\r\nX-Injected: 1")); }));
    EXPECT_EQ(server.Requests().size(), std::size(cases));
}

TEST(Proxy, AMethodWithoutAStyleTakesThatOfTheProxy) {
    const ScriptedServer server{Reply::Soap("<notice/><Receipt/>")};
    const SOAPProxyPtr proxy = InitSOAPProxy(server.Url(), kPatientTimeout, BindingStyle::Document, false);
    SOAPMethod method("buy", "urn:shop");
    method.SetSoapElementName("Purchase", "Receipt");
    for (const BindingStyle style : {BindingStyle::Document, BindingStyle::Unspecified}) {
        method.SetBindingStyle(style);
        EXPECT_EQ(proxy->Execute(method).GetMethodElement().GetName().GetName(), "Receipt");
    }
    EXPECT_EQ(server.Requests().at(1).body, server.Requests().at(0).body);
}

TEST(Proxy, ReadsEveryFramingOfTheBody) {
    const std::string body = SoapEnvelope("<r><a>\xC3\xA9</a></r>");
    std::string chunks;
    for (const char byte : body) chunks += std::string("1\r\n") + byte + "\r\n";
    const Reply replies[] = {
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks + "0\r\n\r\n"},
        Reply::HangUp("HTTP/1.0 200 OK\r\n\r\n" + body),
        Reply::Http("200 OK", SoapEnvelope("<r><a>\xE9</a></r>"), "text/xml; charset=\"ISO-8859-1\""),
        Reply::Http("200 OK",
                    "<?xml version='1.0' encoding='ISO-8859-1'?>" + SoapEnvelope("<r><a>\xE9</a></r>")),
    };
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.bytes.substr(0, 120));
        const ScriptedServer server{reply};
        EXPECT_NO_THROW(EXPECT_EQ(Echo(*RpcProxy(server.Url())), "\xC3\xA9"));
    }
}

// A proxy keeps its parser and names from one response to the next, but no prefix or name carries over.
TEST(Proxy, ReadsEachResponseOnItsOwn) {
    const ScriptedServer server{
        Reply::Soap("<p:r xmlns:p='urn:one'><p:a>one</p:a></p:r>"),
        Reply::Soap("<p:r xmlns:p='urn:two'><p:a xsi:nil='true' xmlns:xsi='" +
                    std::string(kSchemaInstanceNamespace) + "'/></p:r>"),
        Reply::Soap("<p:r><p:a>three</p:a></p:r>"),
        Reply::Soap("<r><a>four</a></r>"),
    };
    const SOAPProxyPtr proxy = RpcProxy(server.Url());
    const auto read = [&proxy] { return proxy->Execute(SOAPMethod("m", "urn:n")).GetMethodElement(); };

    const SOAPParameter one = read();
    EXPECT_EQ(one.GetName().GetNamespace(), "urn:one");
    EXPECT_EQ(one.GetParameterAt(0).GetString(), "one");
    EXPECT_FALSE(one.GetParameterAt(0).IsNull());
    const SOAPParameter two = read();
    EXPECT_EQ(two.GetName().GetNamespace(), "urn:two");
    EXPECT_TRUE(two.GetParameterAt(0).IsNull());
    // The prefix is undeclared now: one system's parser refuses it, another leaves it unresolved.
    const auto namespaceOfThird = [&read]() -> std::string {
        try {
            return std::string(read().GetName().GetNamespace());
        } catch (const SOAPException&) {
            return "refused";
        }
    };
    EXPECT_NE(namespaceOfThird(), "urn:two");
    const SOAPParameter four = read();
    EXPECT_EQ(four.GetName().GetNamespace(), "");
    EXPECT_EQ(four.GetParameterAt(0).GetString(), "four");
    EXPECT_FALSE(four.GetParameterAt(0).IsNull());
    EXPECT_EQ(one.GetName().GetNamespace(), "urn:one");
}

TEST(Proxy, AOneWayCallNeedsNoBody) {
    const ScriptedServer server{Reply::Http("202 Accepted", ""),
                                Reply::Http("200 OK", "\r\n"),
                                {"HTTP/1.1 204 No Content\r\n\r\n"},
                                Reply::HangUp("HTTP/1.0 200 OK\r\n\r\n")};
    const SOAPProxyPtr proxy = RpcProxy(server.Url());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(proxy->Execute(SOAPMethod("m", "urn:n")).GetMethodElement().GetParameterCount(), 0U);
}

TEST(Proxy, CarriesMegabytes) {
    std::string text;
    while (text.size() < 100'000) text += "\xE2\x82\xAC";
    while (text.size() < 3'000'000) text += "\xE2\x82\xAC" + std::to_string(text.size());
    const ScriptedServer mirror([](const auto& request) { return Reply::Http("200 OK", request.body); });
    EXPECT_TRUE(Echo(*RpcProxy(mirror.Url()), text) == text);
}

TEST(Proxy, ReportsAnAnswerThatIsNoResult) {
    const std::pair<Reply, const char*> cases[] = {
        {Reply::Http("404 Not Found", "<!DOCTYPE html><html>", "text/html"), "HTTP status 404 Not Found"},
        {Reply::Http("500 Oops", ""), "HTTP status 500 Oops"},
        {Reply::Http("503 Busy", SoapEnvelope("<r><a/></r>")), "HTTP status 503"},
        {Reply::Http("401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"r\"", ""), "HTTP status 401"},
        {Reply::Http("307 Elsewhere\r\nLocation: /other", ""), "HTTP status 307"},
        {Reply::Http("200 OK", "<env:Envel"), "not well-formed XML"},
        {Reply::Http("200 OK", SoapEnvelope("<r><a>\xA4</a></r>"), "text/xml; charset=ISO-8859-15"),
         "not well-formed XML"},
    };
    for (const auto& [reply, message] : cases) ExpectFailureAndRecovery<SOAPException>(reply, message);
    ExpectFailureAndRecovery<SOAPFaultException>(Reply::Fault("env:Server", "no stock"), ">no stock<");
}

TEST(Proxy, ReportsALostConnectionAndNeverSendsAgain) {
    for (const char* lastBytes : {"", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n",
                                  "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n<env"})
        ExpectFailureAndRecovery<SOAPSocketException>(Reply::HangUp(lastBytes), "connection ended");
}

TEST(Proxy, GivesUpAfterTheTimeout) {
    constexpr int kTimeout = 2;
    ExpectFailureAndRecovery<SOAPSocketException>(Reply::Silence(), "timed out", kTimeout);
    ExpectFailureAndRecovery<SOAPSocketException>({"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n<env"},
                                                  "timed out", kTimeout);
}

TEST(Proxy, ReportsARefusedConnection) {
    const vq::test::RefusingServer server;
    EXPECT_TRUE(FailsWith<SOAPSocketException>("could not connect", [&] { Echo(*RpcProxy(server.Url())); }));
}

TEST(Proxy, GivesTheHttpProxyItsOwnCredentials) {
    const ScriptedServer gate{Answer("through")};
    const std::string gateUrl = "http://bob:a%2540%40@127.0.0.1:" + std::to_string(gate.Port());
    EXPECT_EQ(Echo(*InitSOAPProxyEx("http://ann:pw@service.invalid:81/a", gateUrl, kPatientTimeout,
                                    BindingStyle::Rpc, false)),
              "through");

    const auto request = gate.Requests().at(0);
    EXPECT_EQ(request.RequestLine(), "POST http://service.invalid:81/a HTTP/1.1");
    EXPECT_EQ(request.Header("Authorization"), "Basic YW5uOnB3");
    EXPECT_EQ(request.Header("Proxy-Authorization"), "Basic Ym9iOmElNDBA");
}

}  // namespace
}  // namespace soaplib
