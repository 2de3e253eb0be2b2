// What a proxy call costs the client, over a bare libcurl POST and a bare Expat parse of the same bytes.
#include <curl/curl.h>
#include <expat.h>
#include <malloc.h>

#include <memory>
#include <stdexcept>

#include "bench/echo_process.h"
#include "bench/figure.h"
#include "standins/runtime/runtime.h"
#include "tests/support/scripted_server.h"

namespace vq::bench {
namespace {

using standin::Value;

constexpr int kSmallCalls = 2'000;
constexpr int kItems = 100'000;
constexpr int kManyItems = 1'000'000;

void Check(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
}

// Each answer has the name of the parameter, so that a request is its own response.
class Script {
public:
    // Sets up the whole client once: the proxy's description, then a connection that fills
    // `proxy_` through the reference. `Echo` needs that object, so nothing may call it before
    // `createinstance` has succeeded.
    explicit Script(const std::string& url) {
        runtime_.LoadExtension("vqsoapclient.dll");
        runtime_.DefineProxy("echo")
            .Variable("BindingStyle", "rpc")
            .Variable("xsd", "http://www.w3.org/2001/XMLSchema")
            .Function("string echoString(string text)",
                      "echoString([in] xsd:string inputString) return xsd:string "
                      "inputString@http://soapinterop.org/")
            .Function("long[] echoInts(long values[])",
                      "echoInts([in] xsd:int [SoapElementName] values) return xsd:int [SoapElementName] "
                      "values@http://soapinterop.org/");
        const standin::Object connection = runtime_.Create("soapconnection");
        connection.Call("UseConnectionCache", {true});
        connection.Call("createinstance", {Ref(proxy_), "echo", url});
    }

    Value Echo(const Value& value) const {
        // An array goes to `echoInts`, and any other value to `echoString`.
        return proxy_.As<standin::Object>().Call(value.TryAs<standin::Array>() ? "echoInts" : "echoString",
                                                 {value});
    }

private:
    // Declared before the proxy, because members are destroyed in reverse order and the proxy must
    // go while its runtime still exists.
    standin::Runtime runtime_;
    Value proxy_;
};

class BareClient {
public:
    BareClient(const std::string& url, std::string request) : request_(std::move(request)) {
        // The append takes over the old list and returns its head, so the owner lets go of the
        // pointer before it is given the new one. "Expect:" without a value removes libcurl's own
        // header, so that a large POST does not wait for a "100 Continue".
        for (const char* header : {"Content-Type: text/xml; charset=utf-8", "SOAPAction: \"\"", "Expect:"})
            headers_.reset(curl_slist_append(headers_.release(), header));
        curl_easy_setopt(curl_.get(), CURLOPT_URL, url.c_str());
        // An empty proxy name also overrides the proxy variables of the environment, so that the
        // request goes straight to the server.
        curl_easy_setopt(curl_.get(), CURLOPT_PROXY, "");
        curl_easy_setopt(curl_.get(), CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl_.get(), CURLOPT_HTTPHEADER, headers_.get());
        // libcurl keeps this pointer and does not copy the bytes, so the request has to be a
        // member that stays unchanged as long as the handle is used.
        curl_easy_setopt(curl_.get(), CURLOPT_POSTFIELDS, request_.c_str());
        curl_easy_setopt(curl_.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.size()));
        curl_easy_setopt(curl_.get(), CURLOPT_WRITEFUNCTION, Append);
    }

    void PostAndParse() const {
        std::string response;
        // Set again for each call, because the response is a local variable. The handle itself is
        // reused, and with it the open connection.
        curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &response);
        Check(curl_easy_perform(curl_.get()) == CURLE_OK, "the bare POST failed");
        // The parser has no handlers, so this is the cost of the scan with namespaces and nothing
        // more. The final flag makes a document that breaks off an error.
        const Owner<XML_ParserStruct> parser(XML_ParserCreateNS(nullptr, ' '), XML_ParserFree);
        const auto status =
            XML_Parse(parser.get(), response.data(), static_cast<int>(response.size()), XML_TRUE);
        Check(status == XML_STATUS_OK, "the bare parse failed");
    }

private:
    template <typename T>
    using Owner = std::unique_ptr<T, void (*)(T*)>;

    // libcurl passes an item size of 1, so `count` is the number of bytes. Returning another
    // number would make it abort the transfer.
    static std::size_t Append(char* bytes, std::size_t /*one*/, std::size_t count, void* response) {
        static_cast<std::string*>(response)->append(bytes, count);
        return count;
    }

    // The handle is declared last and so destroyed first, while the body and the header list that
    // it points to still exist.
    std::string request_;
    Owner<curl_slist> headers_{nullptr, curl_slist_free_all};
    Owner<CURL> curl_{curl_easy_init(), curl_easy_cleanup};
};

Value Ints(int count) {
    std::vector<Value> items;
    items.reserve(count);
    // The remainder keeps the product within an int: the largest is 99999 * 7919 = 791892081,
    // while 999999 * 7919 would overflow. It also makes the million items repeat the first 100000
    // values ten times, so that an item has the same average length in both sizes.
    for (int i = 0; i < count; ++i) items.emplace_back(i % kItems * 7919);
    return standin::Array("long", items);
}

// The bytes that the module sends for `value`. Also checks that the value comes back whole.
std::string RequestFor(const Value& value) {
    const test::ScriptedServer server(
        [](const test::RecordedRequest& request) { return test::Reply::Http("200 OK", request.body); });
    Check(Script(server.Url()).Echo(value) == value, "the value did not come back");
    return server.Requests().at(0).body;
}

// CPU seconds of `calls` runs of `call`, after one that opens the connection. The allocator keeps the pages
// of a small call and gives back those of a large one, so all are given back first: every side pays for its
// own.
double WarmSeconds(int calls, const std::function<void()>& call) {
    call();
    malloc_trim(0);
    return CpuSeconds([&] {
        for (int i = 0; i < calls; ++i) call();
    });
}

double OverBare(const Value& value, int calls) {
    const EchoProcess server;
    const BareClient bare(server.Url(), RequestFor(value));
    const Script script(server.Url());
    // Both sides send the same bytes to the same server. The two operands may be evaluated in
    // either order, which does no harm, as each makes its own first call before it is timed.
    return WarmSeconds(calls, [&] { script.Echo(value); }) / WarmSeconds(calls, [&] { bare.PostAndParse(); });
}

double SecondsPerItem(int count) {
    const EchoProcess server;
    const Script script(server.Url());
    const Value ints = Ints(count);
    return WarmSeconds(1, [&] { script.Echo(ints); }) / count;
}

double MemoryOverBytes() {
    const EchoProcess server;
    const Value ints = Ints(kManyItems);
    // The body goes out and comes back, hence the factor of two. Only its size is kept, so the
    // string is gone before the measurement starts, and `ints` already exists by then and counts
    // as memory in use before.
    const auto bytesBothWays = static_cast<double>(2 * RequestFor(ints).size());
    const Script script(server.Url());
    const MemoryUse use = MeasureMemory([&] { script.Echo(ints); });
    return (use.peak - use.before) / bytesBothWays;
}

}  // namespace

void AddFigures() {
    AddFigure("soap.small_call", 1.5, 9, [] { return OverBare("Hello, world", kSmallCalls); });
    AddFigure("soap.int_array", 4, 7, [] { return OverBare(Ints(kItems), 1); });
    // The time for an item at ten times the length, over the time at the shorter one. Linear work
    // gives about 1, and quadratic work would give about 10.
    AddFigure("soap.growth", 1.5, 5, [] { return SecondsPerItem(kManyItems) / SecondsPerItem(kItems); });
    AddFigure("soap.memory", 12, 3, MemoryOverBytes);
}

}  // namespace vq::bench
