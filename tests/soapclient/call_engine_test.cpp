// Proxy calls against a scripted server, which shows what is sent and can answer wrongly.
#include <thread>

#include "tests/soapclient/echo_script.h"
#include "tests/support/environment.h"
#include "tests/support/scripted_server.h"

namespace vq::test {
namespace {

using standin::Object;
using standin::Value;
using testing::IsSubstring;

Reply Answer() {
    return Reply::Soap("<echoStringResponse><return>answer</return></echoStringResponse>");
}

int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string_view::npos; at += part.size()) ++count;
    return count;
}

class CallEngine : public testing::Test, protected EchoScript {
protected:
    ScriptedServer server_{Answer()};
};

TEST_F(CallEngine, TheAliasAndTheVariablesShapeTheRequest) {
    Class()
        .Variable("OmitSoapParameterType", "NO")
        .Function("string ask(long n)",
                  "Ask([in] xsd:int n) return xsd:string return@urn:n@urn:act*In*echoStringResponse");
    const Object proxy = Proxy(server_.Url("/service"));
    EXPECT_EQ(proxy.Call("ask", {5}), "answer");
    proxy.Set("BindingStyle", "document");
    proxy.Set("OmitSoapParameterType", "YES");
    EXPECT_EQ(proxy.Call("ask", {5}), "answer");

    const std::vector<RecordedRequest> requests = server_.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].RequestLine(), "POST /service HTTP/1.1");
    EXPECT_EQ(requests[0].Header("SOAPAction"), "\"urn:act\"");
    EXPECT_PRED_FORMAT2(IsSubstring, ":Ask>", requests[0].body);
    EXPECT_PRED_FORMAT2(IsSubstring, "<n xsi:type=\"xsd:int\">5</n>", requests[0].body);
    EXPECT_PRED_FORMAT2(IsSubstring, ":In>", requests[1].body);
    EXPECT_PRED_FORMAT2(IsSubstring, ":n>5</", requests[1].body);
}

TEST_F(CallEngine, TheCacheKeepsTheConnectionWithItsEndpointAndStyle) {
    connection.Call("UseConnectionCache", {true});
    const Object proxy = Proxy(server_.Url());
    proxy.Set("BindingStyle", "document");
    proxy.Call("echo", {"same"});
    proxy.Set("endpoint", server_.Url("/elsewhere"));
    proxy.Set("BindingStyle", "rpc");
    proxy.Call("echo", {"same"});

    const std::vector<RecordedRequest> requests = server_.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[1].connection, requests[0].connection);
    EXPECT_EQ(requests[1].head + requests[1].body, requests[0].head + requests[0].body);
}

TEST_F(CallEngine, WithTheCacheACallThatFailsKeepsTheConnection) {
    Class().Variable("vqws_ver", "").Function("any wrongType(any a)", "echoString([in] xsd:int a)@urn:n");
    const ScriptedServer server{Answer(), Reply::Fault("env:Server", "Out of stock"), Answer()};
    connection.Call("UseConnectionCache", {true});
    const Object proxy = Proxy(server.Url());
    EXPECT_EQ(proxy.Call("echo", {"first"}), "answer");
    EXPECT_EQ(FailureOf(proxy, "wrongType"), "Can't map the XML data type: xsd:int");
    proxy.Set("vqws_ver", ".NET");
    EXPECT_EQ(FailureOf(proxy), "The SoapClient doesn't support .NET proxy");
    proxy.Set("vqws_ver", "");
    EXPECT_EQ(FailureOf(proxy), "Out of stock");
    EXPECT_EQ(proxy.Call("echo", {"last"}), "answer");

    const std::vector<RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 3U);
    for (const RecordedRequest& request : requests) EXPECT_EQ(request.connection, 1);
}

TEST_F(CallEngine, AReturnValueThatTheServerNamesItsOwnWayIsTheFirstChildThatIsNoOutput) {
    Class().Function("string count(string text, ref long letters)",
                     "count([in] xsd:string text, [out] xsd:int letters) return xsd:string "
                     "return@urn:n");
    const ScriptedServer server{
        Reply::Soap("<ns:echoStringResponse xmlns:ns='urn:n'><ns:echoStringResult "
                    "xsi:type='xsd:string'>answer</ns:echoStringResult></ns:echoStringResponse>"),
        Reply::Soap("<countResponse><letters>5</letters><out1>hello</out1></countResponse>")};
    const Object proxy = Proxy(server.Url());
    EXPECT_EQ(proxy.Call("echo", {"question"}), "answer");
    Value letters;
    EXPECT_EQ(proxy.Call("count", {"hello", Ref(letters)}), "hello");
    EXPECT_EQ(letters, 5);
}

TEST_F(CallEngine, WithoutTheCacheEachCallHasItsOwnConnection) {
    const Object proxy = Proxy(server_.Url());
    proxy.Call("echo", {"first"});
    proxy.Call("echo", {"second"});
    EXPECT_EQ(server_.Requests().at(1).connection, 2);
}

TEST_F(CallEngine, AProxyKeepsTheCredentialsThatItWasCreatedWith) {
    const std::string withOwnUser = "http://own:pw@127.0.0.1:" + std::to_string(server_.Port()) + "/port";
    connection.Call("SetBasicAuthentication", {"", "me@home/", "p:#?"});
    const Object fromVariable = Proxy(withOwnUser);
    Value fromPortName;
    connection.Call("createinstance", {Ref(fromPortName), "echoservice", withOwnUser});
    connection.Call("RemoveAuthentication");

    for (const Object& proxy : {fromVariable, fromPortName.As<Object>(), Proxy(server_.Url("/a@b"))})
        proxy.Call("echo", {""});
    const std::vector<RecordedRequest> requests = server_.Requests();
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[0].Header("Authorization"), "Basic bWVAaG9tZS86cDojPw==");
    EXPECT_EQ(requests[1].Header("Authorization"), "Basic b3duOnB3");
    EXPECT_EQ(requests[2].Header("Authorization"), std::nullopt);
}

TEST_F(CallEngine, ABadProxyOrArgumentSendsNothing) {
    Class()
        .Variable("vqws_ver", "")
        .Function("any noList(any a)", "echoString@urn:n")
        .Function("any cutShort(any a)", "echoString([in] xsd:string@urn:n")
        .Function("any wrongType(any a)", "echoString([in] xsd:int a)@urn:n")
        .Function("any twoLines(any a)", "echoString()@urn:n@a\r\nEvil: yes");
    const Object proxy = Proxy(server_.Url());
    EXPECT_EQ(FailureOf(proxy, "noList"), "Unknown error, problem with SoapClient");
    EXPECT_EQ(FailureOf(proxy, "cutShort"), "Unexpected end of alias string in the proxy");
    EXPECT_EQ(FailureOf(proxy, "wrongType"), "Can't map the XML data type: xsd:int");
    EXPECT_PRED_FORMAT2(IsSubstring, "line break", FailureOf(proxy, "twoLines"));
    for (const char16_t* text : {u"bell\a", u"half\xD83D"})
        EXPECT_PRED_FORMAT2(IsSubstring, "XML", FailureOf(proxy, "echo", {text}));

    proxy.Set("endpoint", standin::kNull);
    EXPECT_PRED_FORMAT2(IsSubstring, "endpoint", FailureOf(proxy));
    proxy.Set("vqws_ver", ".NET");
    EXPECT_EQ(FailureOf(proxy), "The SoapClient doesn't support .NET proxy");
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(CallEngine, ABrokenAnswerIsExplainedAndTheProxyWorksAgain) {
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += "<a>";
    const std::pair<Reply, const char*> answers[] = {
        {Reply::Silence(), "time"},
        {Reply::HangUp(), "connection ended"},
        {Reply::HangUp(Answer().bytes.substr(0, 200)), "connection ended"},
        {Reply::Http("404 Not Found", "<html>gone</html>", "text/html"), "HTTP status 404"},
        {Reply::Soap("<r><return></r>"), "XML"},
        {Reply::Http("200 OK", "<!DOCTYPE a [<!ENTITY b 'c'>]><a/>"), "DOCTYPE"},
        {Reply::Soap("<r><return href='#a'/></r><a id='a'><b href='#a'/></a>"), "refer"},
        {Reply::Soap(deep), "deep"},
        {Reply::Fault("env:Server", "Out of stock"), "Out of stock"},
    };
    EXPECT_EQ(connection.Call("setoptions", {"connectioncache=true"}), 0);
    for (const auto& [reply, explanation] : answers) {
        const bool isSilence = reply.bytes.empty() && !reply.closes;
        connection.Call("SetTimeout", {isSilence ? 2 : 60});
        const ScriptedServer server{Answer(), reply, Answer()};
        const Object proxy = Proxy(server.Url());
        EXPECT_EQ(proxy.Call("echo", {"before"}), "answer");
        EXPECT_PRED_FORMAT2(IsSubstring, explanation, FailureOf(proxy));
        EXPECT_EQ(proxy.Call("echo", {"after"}), "answer") << explanation;
        EXPECT_EQ(server.Requests().size(), 3U) << explanation;
    }

    const RefusingServer refusing;
    connection.Call("UseConnectionCache", {false});
    const Object proxy = Proxy(refusing.Url());
    const Object refused = RaisedBy(proxy, "echo", {""});
    EXPECT_PRED_FORMAT2(IsSubstring, "connect", refused.Get("text").Text());
    EXPECT_EQ(refused.Call("getFaultString"), "");
    proxy.Set("endpoint", server_.Url());
    EXPECT_EQ(proxy.Call("echo", {"after"}), "answer");
}

// Creates a proxy and calls it, with the next allocation failing each time, until a run needs no more.
// Every earlier run must have told the script that something went wrong.
void FailEachAllocation(const Reply& reply, const std::string& expected) {
    const ScriptedServer server{reply};
    for (std::size_t skipped = 0;; ++skipped) {
        EchoScript script;
        script.runtime.FailAllocation(skipped);
        Value proxy;
        std::string outcome;
        try {
            const Value created =
                script.connection.Call("createinstance", {Ref(proxy), "echoservice", server.Url()});
            EXPECT_EQ(created, proxy.IsNull() ? 101 : 0);
            if (proxy.IsNull()) continue;
            outcome = "returned " + proxy.As<Object>().Call("echo", {"hello"}).Describe();
        } catch (const standin::RaisedException& raised) {
            outcome = std::string("raised ") + raised.what();
        } catch (const standin::ScriptError&) {
            outcome = "gave up";
        }
        if (!script.runtime.AllocationFailed()) {
            EXPECT_EQ(outcome, expected);
            EXPECT_GE(skipped, 3U);
            return;
        }
        EXPECT_FALSE(outcome.starts_with("returned")) << "allocation " << skipped << ": " << outcome;
    }
}

TEST(OutOfMemory, NoFailedAllocationPassesForASuccess) {
    FailEachAllocation(Answer(), "returned string \"answer\"");
    FailEachAllocation(Reply::Fault("env:Server", "Out of stock", "today"), "raised Out of stock");
}

TEST(CallLog, NotesEveryCallThatWasNotRefusedAndNoSecret) {
    const ScratchFolder folder;
    const ScriptedServer server{Answer(), Reply::HangUp()};
    EchoScript script;
    script.Class().Variable("vqws_ver", "");
    script.connection.Call("setoptions",
                           {"userid='me', password='s3cret', soaplog='" + folder.PathOf("log") + "'"});
    const Object proxy = script.Proxy(server.Url());
    proxy.Call("echo", {"question"});
    FailureOf(proxy);
    proxy.Set("vqws_ver", ".NET");
    FailureOf(proxy);

    const std::string log = ReadFile(folder.PathOf("log"));
    EXPECT_EQ(Occurrences(log, ">question<"), 1);
    EXPECT_EQ(Occurrences(log, ">answer<"), 1);
    EXPECT_EQ(Occurrences(log, "Connection Disconnected\n"), 2);
    EXPECT_EQ(Occurrences(log, "s3cret") + Occurrences(log, "bWU6czNjcmV0"), 0);
}

TEST(CallLog, IsSharedByTheSessionsOfAllThreads) {
    constexpr int kThreads = 4;
    constexpr int kCalls = 10;
    const ScratchFolder folder;
    const ScriptedServer server{Answer()};
    EchoScript mainScript;
    mainScript.connection.Call("SetSoapLogFile", {folder.PathOf("log")});

    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            EchoScript script;
            script.connection.Call("UseConnectionCache", {true});
            const Object proxy = script.Proxy(server.Url());
            for (int call = 0; call < kCalls; ++call) EXPECT_EQ(proxy.Call("echo", {"hello"}), "answer");
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(Occurrences(ReadFile(folder.PathOf("log")), "Connection Cached\n"), kThreads * kCalls);
}

}  // namespace
}  // namespace vq::test
