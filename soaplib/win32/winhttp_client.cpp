#include <windows.h>

#include <winhttp.h>

#include <algorithm>
#include <climits>

#include "soaplib/http_client.h"
#include "soaplib/win32/wide_text.h"

namespace soaplib {
namespace {

using Clock = std::chrono::steady_clock;

struct HandleCloser {
    void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

HttpFailure FailureOf(DWORD error) {
    switch (error) {
    case ERROR_WINHTTP_NAME_NOT_RESOLVED: return HttpFailure::UnknownHost;
    case ERROR_WINHTTP_CANNOT_CONNECT:
    case WSAECONNREFUSED: return HttpFailure::CannotConnect;
    case ERROR_WINHTTP_TIMEOUT:
    case WSAETIMEDOUT: return HttpFailure::Timeout;
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
    case ERROR_WINHTTP_SECURE_INVALID_CA:
    case ERROR_WINHTTP_SECURE_INVALID_CERT:
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID: return HttpFailure::Untrusted;
    case ERROR_WINHTTP_CONNECTION_ERROR:
    case ERROR_WINHTTP_INVALID_SERVER_RESPONSE:
    case WSAECONNABORTED:
    case WSAECONNRESET: return HttpFailure::ConnectionLost;
    default: return HttpFailure::Other;
    }
}

// Throws the thread's last error unless the WinHTTP call succeeded.
template <class Result>
Result Check(const HttpRoute& route, Result result) {
    if (result) return result;
    const DWORD error = GetLastError();
    if (error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_OUTOFMEMORY) throw SOAPMemoryException();
    throw HttpError(route, FailureOf(error), "WinHTTP error " + std::to_string(error));
}

// One request with its response.
class Exchange {
public:
    Exchange(const HttpRoute& route, HINTERNET connection, bool keepAlive) : route_(route) {
        const DWORD flags = route.endpoint.isSecure ? WINHTTP_FLAG_SECURE : 0;
        request_.reset(Check(
            route_,
            WinHttpOpenRequest(connection, L"POST", ToWide(route.endpoint.target).c_str(), nullptr,
                               WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                               flags | WINHTTP_FLAG_ESCAPE_DISABLE | WINHTTP_FLAG_ESCAPE_DISABLE_QUERY)));
        SetOption(WINHTTP_OPTION_DISABLE_FEATURE, WINHTTP_DISABLE_COOKIES | WINHTTP_DISABLE_REDIRECTS |
                                                      (keepAlive ? 0 : WINHTTP_DISABLE_KEEP_ALIVE));
        // Never answer a challenge with the user's Windows account.
        SetOption(WINHTTP_OPTION_AUTOLOGON_POLICY, WINHTTP_AUTOLOGON_SECURITY_LEVEL_HIGH);
        if (route.proxy && route.proxy->credentials) PresentToProxy(*route.proxy->credentials);
    }

    // The body is written apart from the headers, so that WinHTTP holds no copy that it could send again.
    void Send(std::span<const std::string> headers, std::string_view body) {
        if (body.size() > INT_MAX) throw HttpError(route_, HttpFailure::Other, "the request is too large");
        for (const std::string& header : headers) AddHeader(header);
        Check(route_, WinHttpSendRequest(WithTimeLeft(), WINHTTP_NO_ADDITIONAL_HEADERS, 0,
                                         WINHTTP_NO_REQUEST_DATA, 0, static_cast<DWORD>(body.size()), 0));
        for (DWORD written = 0; !body.empty(); body.remove_prefix(written))
            Check(route_,
                  WinHttpWriteData(WithTimeLeft(), body.data(), static_cast<DWORD>(body.size()), &written));
    }

    HttpResponse Receive() {
        Check(route_, WinHttpReceiveResponse(WithTimeLeft(), nullptr));
        HttpResponse response{static_cast<int>(NumberHeader(WINHTTP_QUERY_STATUS_CODE)),
                              TextHeader(WINHTTP_QUERY_STATUS_TEXT), TextHeader(WINHTTP_QUERY_CONTENT_TYPE)};
        const DWORD promised = NumberHeader(WINHTTP_QUERY_CONTENT_LENGTH);
        response.ExpectBody(promised);
        while (ReceiveMore(response.body)) {
        }
        // WinHTTP reports a connection that closed early as the end of the body.
        if (response.body.size() < promised) throw HttpError(route_, HttpFailure::ConnectionLost, {});
        return response;
    }

private:
    // A header of ours would travel through a tunnel to the endpoint, so there WinHTTP has to present them.
    void PresentToProxy(const Credentials& credentials) {
        if (!route_.endpoint.isSecure)
            return AddHeader("Proxy-Authorization: Basic " + credentials.BasicToken());
        Check(route_, WinHttpSetCredentials(request_.get(), WINHTTP_AUTH_TARGET_PROXY,
                                            WINHTTP_AUTH_SCHEME_BASIC, ToWide(credentials.user).c_str(),
                                            ToWide(credentials.password).c_str(), nullptr));
    }

    void AddHeader(std::string_view header) {
        const std::wstring line = ToWide(header);
        Check(route_, WinHttpAddRequestHeaders(request_.get(), line.c_str(), static_cast<DWORD>(line.size()),
                                               WINHTTP_ADDREQ_FLAG_ADD));
    }

    void SetOption(DWORD option, DWORD value) {
        Check(route_, WinHttpSetOption(request_.get(), option, &value, sizeof value));
    }

    bool ReceiveMore(std::string& body) {
        DWORD length = 0;
        Check(route_, WinHttpQueryDataAvailable(WithTimeLeft(), &length));
        if (length == 0) return false;
        const std::size_t start = body.size();
        body.resize(start + length);
        Check(route_, WinHttpReadData(request_.get(), body.data() + start, length, &length));
        body.resize(start + length);
        return length > 0;
    }

    // WinHTTP times each step by itself, so each is given what is left of the whole.
    HINTERNET WithTimeLeft() {
        int limit = 0;  // None.
        if (route_.timeout.count() > 0) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
            if (left <= 0) throw HttpError(route_, HttpFailure::Timeout, {});
            limit = static_cast<int>(std::min<long long>(left, INT_MAX));
        }
        Check(route_, WinHttpSetTimeouts(request_.get(), limit, limit, limit, limit));
        SetOption(WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, limit > 0 ? limit : INFINITE);
        return request_.get();
    }

    // A header that is absent reads as 0, or as empty.
    DWORD NumberHeader(DWORD header) const {
        DWORD number = 0;
        DWORD size = sizeof number;
        return Query(header | WINHTTP_QUERY_FLAG_NUMBER, &number, size) ? number : 0;
    }

    std::string TextHeader(DWORD header) const {
        DWORD size = 0;
        Query(header, WINHTTP_NO_OUTPUT_BUFFER, size);
        std::wstring text(size / sizeof(wchar_t), L'\0');
        return Query(header, text.data(), size) ? ToUtf8(text.c_str()) : "";
    }

    bool Query(DWORD header, void* value, DWORD& size) const {
        return WinHttpQueryHeaders(request_.get(), header, WINHTTP_HEADER_NAME_BY_INDEX, value, &size,
                                   WINHTTP_NO_HEADER_INDEX) != FALSE;
    }

    const HttpRoute& route_;
    const Clock::time_point deadline_ = Clock::now() + route_.timeout;
    Handle request_;
};

class WinHttpClient final : public HttpClient {
public:
    explicit WinHttpClient(HttpRoute route) : route_(std::move(route)) {
        // Speaking to it in the clear instead would expose its credentials.
        if (route_.proxy && route_.proxy->isSecure)
            throw SOAPException("WinHTTP cannot reach a proxy over https");

        const std::wstring proxy = route_.proxy ? ToWide(route_.proxy->HostAndPort()) : L"";
        const DWORD access = route_.proxy ? WINHTTP_ACCESS_TYPE_NAMED_PROXY : WINHTTP_ACCESS_TYPE_NO_PROXY;
        // WinHTTP would go around the proxy for loopback addresses, unless it is told not to.
        session_.reset(Check(route_, WinHttpOpen(nullptr, access, route_.proxy ? proxy.c_str() : nullptr,
                                                 route_.proxy ? L"<-loopback>" : nullptr, 0)));
        connection_.reset(Check(route_, WinHttpConnect(session_.get(), ToWide(route_.endpoint.host).c_str(),
                                                       route_.endpoint.port, 0)));
    }

    HttpResponse Post(std::span<const std::string> headers, std::string_view body, bool keepAlive) override {
        Exchange exchange(route_, connection_.get(), keepAlive);
        exchange.Send(headers, body);
        return exchange.Receive();
    }

private:
    const HttpRoute route_;
    Handle session_;
    Handle connection_;
};

}  // namespace

std::unique_ptr<HttpClient> HttpClient::Create(const HttpRoute& route) {
    return std::make_unique<WinHttpClient>(route);
}

}  // namespace soaplib
