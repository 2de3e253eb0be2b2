#include "soaplib/proxy.h"

#include <algorithm>
#include <new>
#include <vector>

#include "soaplib/characters.h"
#include "soaplib/debugger.h"
#include "soaplib/element_reader.h"
#include "soaplib/encoding.h"
#include "soaplib/http_client.h"
#include "soaplib/xml_composer.h"

namespace soaplib {
namespace {

constexpr int kStatusClassSize = 100;
constexpr std::size_t kLargestKeptRequest = std::size_t{64} << 10;
constexpr int kSuccessStatusClass = 2;

// SOAP 1.1 wants this header on every request, so a method without an action sends the empty one.
std::string SoapActionHeader(const SOAPMethod& method) {
    std::string_view action = method.GetSoapAction() ? std::string_view(*method.GetSoapAction()) : "";
    if (std::ranges::any_of(action, IsAsciiControl))
        throw SOAPException("The SOAP action holds a line break or another control character");
    if (action.size() >= 2 && action.front() == '"' && action.back() == '"')
        action = action.substr(1, action.size() - 2);
    return "SOAPAction: \"" + EscapeUri(action) + '"';
}

SOAPResponse Interpret(HttpResponse response, std::string_view elementName, ReaderCache& cache) {
    ConvertLatin1(response.body, response.contentType);
    if (response.status / kStatusClassSize == kSuccessStatusClass)
        return TrimXmlSpace(response.body).empty() ? SOAPResponse()
                                                   : ReadResponse(response.body, elementName, cache);

    try {
        ReadResponse(response.body, {}, cache);
    } catch (const SOAPFaultException&) {
        throw;
    } catch (const SOAPException&) {  // NOLINT(bugprone-empty-catch): of an error page, the status says more.
    }
    throw SOAPException::Format("The server answered with HTTP status %d %s", response.status,
                                response.reason.c_str());
}

class HttpSOAPProxy final : public SOAPProxy {
public:
    HttpSOAPProxy(const HttpRoute& route, BindingStyle style, bool omitParameterTypes)
        : endpoint_(route.endpoint.WithoutCredentials()),
          style_(style),
          omitParameterTypes_(omitParameterTypes),
          client_(HttpClient::Create(route)) {
        // Sent unasked: waiting for the challenge would mean sending the request twice.
        if (route.endpoint.credentials) {
            tokens_.push_back(route.endpoint.credentials->BasicToken());
            commonHeaders_.push_back("Authorization: Basic " + tokens_.back());
        }
        if (route.proxy && route.proxy->credentials)
            tokens_.push_back(route.proxy->credentials->BasicToken());
        headers_ = commonHeaders_;
    }

    SOAPResponse Execute(SOAPMethod method) override try {
        const bool hasOwnStyle = method.GetBindingStyle() != BindingStyle::Unspecified;
        const BindingStyle style = hasOwnStyle ? method.GetBindingStyle() : style_;
        const std::string_view wrapper = method.GetResponseElementName();
        HttpResponse response = Send(method, style);
        return Interpret(std::move(response), style == BindingStyle::Document ? wrapper : "", reader_);
    } catch (const std::bad_alloc&) {
        throw SOAPMemoryException();
    }

    void SetKeepAlive(bool keepAlive) override { keepAlive_ = keepAlive; }

private:
    HttpResponse Send(SOAPMethod& method, BindingStyle style) {
        headers_.resize(commonHeaders_.size());
        headers_.push_back(SoapActionHeader(method));
        const ReleaseWhenLarge releaser{requestBuffers_};
        const std::string& request =
            XMLComposer::ComposeRequest(method, style, omitParameterTypes_, requestBuffers_);
        method.ClearValue();

        Log({"Request to ", endpoint_, "\n", headers_.back(), "\n", request, "\n"});
        try {
            HttpResponse response = client_->Post(headers_, request, keepAlive_);
            Log({"Response from ", endpoint_, "\nHTTP status ", std::to_string(response.status), "\n",
                 response.body, "\n"});
            return response;
        } catch (const SOAPSocketException& failure) {
            Log({failure.what(), "\n"});
            throw;
        }
    }

    // An error page may quote the request's headers, so the authorization tokens are blanked out.
    void Log(std::initializer_list<std::string_view> pieces) const {
        if (!SOAPDebugger::Accepts(SOAPDebugger::kTrafficLevel)) return;
        std::string entry;
        for (const std::string_view piece : pieces) entry += piece;
        for (const std::string& token : tokens_)
            for (std::size_t at = 0; (at = entry.find(token, at)) != std::string::npos; at += token.size())
                entry.replace(at, token.size(), token.size(), '*');
        SOAPDebugger::Write(SOAPDebugger::kTrafficLevel, entry);
    }

    // The buffers of a small request are kept for the next; those of a large one are given back before its
    // response is read, as if they were the call's own.
    struct ReleaseWhenLarge {
        XMLComposer::Buffers& buffers;
        ~ReleaseWhenLarge() {
            if (buffers.request.capacity() <= kLargestKeptRequest) return;
            // Assigning an empty text would keep the memory.
            std::string().swap(buffers.request);
            std::string().swap(buffers.head);
        }
    };

    const std::string endpoint_;
    const BindingStyle style_;
    const bool omitParameterTypes_;
    const std::unique_ptr<HttpClient> client_;
    std::vector<std::string> commonHeaders_ = {"Content-Type: text/xml; charset=utf-8",
                                               "User-Agent: soaplib"};
    std::vector<std::string> tokens_;
    std::vector<std::string> headers_;  // commonHeaders_, then that of the call's action
    XMLComposer::Buffers requestBuffers_;
    ReaderCache reader_;
    bool keepAlive_ = true;
};

SOAPProxyPtr MakeProxy(std::string_view endpointUrl, std::optional<Url> httpProxy, int timeoutSeconds,
                       BindingStyle style, bool omitParameterTypes) {
    const HttpRoute route{Url::Parse(endpointUrl, "endpoint"), std::move(httpProxy),
                          std::chrono::seconds(std::max(timeoutSeconds, 0))};
    return SOAPProxyPtr(new HttpSOAPProxy(route, style, omitParameterTypes));
}

}  // namespace

void DeleteSOAPProxy(SOAPProxy* proxy) noexcept {
    delete proxy;
}

SOAPProxyPtr InitSOAPProxy(std::string_view endpointUrl, int timeoutSeconds, BindingStyle style,
                           bool omitParameterTypes) {
    return MakeProxy(endpointUrl, std::nullopt, timeoutSeconds, style, omitParameterTypes);
}

SOAPProxyPtr InitSOAPProxyEx(std::string_view endpointUrl, std::string_view httpProxyUrl, int timeoutSeconds,
                             BindingStyle style, bool omitParameterTypes) {
    return MakeProxy(endpointUrl, Url::Parse(httpProxyUrl, "HTTP proxy"), timeoutSeconds, style,
                     omitParameterTypes);
}

}  // namespace soaplib
