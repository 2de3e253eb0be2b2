/*
 * Implements HttpClient with one libcurl easy handle per client. The constructor sets the options
 * that last; each Post sets those of its request, points the callbacks at a fresh Exchange and
 * performs the transfer. The callbacks gather the headers and body there, and Post returns the
 * response or throws. Since the handle, the error text and the header list are shared by
 * successive calls, a client can run only one Post at a time.
 */
#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <vector>

#include "soaplib/characters.h"
#include "soaplib/http_client.h"

namespace soaplib {
namespace {

// libcurl counts a timeout in milliseconds, in an int.
constexpr long kLongestTimeoutSeconds = INT_MAX / 1000;

// OpenSSL's customary way to name other trusted authorities, which libcurl leaves to its callers.
constexpr const char* kAuthoritiesVariable = "SSL_CERT_FILE";

class CurlLibrary {
public:
    // A local static is initialized once even when threads arrive together. If the constructor
    // throws, the next call tries again.
    static void EnsureStarted() { static const CurlLibrary kLibrary; }

private:
    CurlLibrary() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw SOAPException("libcurl could not start");
    }
    ~CurlLibrary() { curl_global_cleanup(); }
};

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

HeaderList ListOf(std::span<const std::string> headers) {
    // An empty Expect keeps libcurl from waiting for a go-ahead that many servers never give.
    HeaderList list(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    // Appending copies the text and returns the same head for a list that is not empty, so `list`
    // goes on owning every node.
    for (const std::string& header : headers)
        if (!list || curl_slist_append(list.get(), header.c_str()) == nullptr) throw SOAPMemoryException();
    return list;
}

template <class Value>
Value Get(CURL* handle, CURLINFO item) {
    // libcurl writes through an untyped pointer, so Value must be the exact type it documents for
    // the item, such as long for a response code. The value stays zero or null if the call fails.
    Value value{};
    curl_easy_getinfo(handle, item, &value);
    return value;
}

HttpFailure FailureOf(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpFailure::UnknownHost;
    case CURLE_COULDNT_CONNECT: return HttpFailure::CannotConnect;
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::Timeout;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR: return HttpFailure::Untrusted;
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR: return HttpFailure::ConnectionLost;
    default: return HttpFailure::Other;
    }
}

// What libcurl's callbacks gather during one request.
struct Exchange {
    CURL* handle;
    HttpResponse response;
    int attempts = 0;
    bool hasAllHeaders = false;
    bool isOutOfMemory = false;

    // When a kept connection dies without an answer, libcurl connects anew to send the request again. The
    // server may have acted on the first, so the second is stopped before its first byte.
    static int OnAboutToSend(void* context, char* /*peer*/, char* /*local*/, int /*peerPort*/,
                             int /*localPort*/) {
        // Runs once a connection is ready and before the request goes out. A second run aborts the
        // transfer, and ThrowFailure recognizes that by the count of 2.
        return ++static_cast<Exchange*>(context)->attempts == 1 ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    }

    template <auto Member>
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* context) {
        auto& self = *static_cast<Exchange*>(context);
        // No exception may pass through libcurl's C frames. Returning 0 for a piece that holds
        // data makes the transfer fail, and the flag tells ThrowFailure why.
        try {
            (self.*Member)({data, size * count});
            return size * count;
        } catch (const std::exception&) {
            self.isOutOfMemory = true;
            return 0;
        }
    }

    void TakeBody(std::string_view piece) {
        // Reserves on the first piece, when the headers have been read. libcurl gives -1 for an
        // unknown length, which becomes 0.
        if (response.body.empty())
            response.ExpectBody(
                std::max<curl_off_t>(Get<curl_off_t>(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T), 0));
        response.body += piece;
    }

    void TakeHeader(std::string_view line) {
        // libcurl passes one line per call, including the blank line that ends a block of headers.
        if (TrimXmlSpace(line).empty()) hasAllHeaders = true;
        if (!line.starts_with("HTTP/")) return;
        hasAllHeaders = false;  // Those before were a tunnel's, or an interim response's.
        // In "HTTP/1.1 200 OK" the spaces are at 8 and 12, so the rest from 12 is trimmed to "OK".
        // Without a second space, find gives npos, which min turns into the line's size, and the
        // reason is empty.
        const std::size_t afterStatus = line.find(' ', line.find(' ') + 1);
        response.reason = TrimXmlSpace(line.substr(std::min(afterStatus, line.size())));
    }
};

class CurlClient final : public HttpClient {
public:
    explicit CurlClient(HttpRoute route) : route_(std::move(route)) {
        if (!handle_) throw SOAPMemoryException();
        // libcurl copies string options, so a temporary will do here. The error buffer, the header
        // list and the post data are not copied and must outlive their use.
        Set(CURLOPT_URL, route_.endpoint.WithoutCredentials().c_str());
        Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        // Keeps libcurl from using signals, which affect the whole process, for its timeouts.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ERRORBUFFER, errorText_.data());
        Set(CURLOPT_PREREQFUNCTION, Exchange::OnAboutToSend);
        Set(CURLOPT_HEADERFUNCTION, Exchange::OnData<&Exchange::TakeHeader>);
        Set(CURLOPT_WRITEFUNCTION, Exchange::OnData<&Exchange::TakeBody>);
        SetTimeout();
        SetProxy();
        if (const char* authorities = std::getenv(kAuthoritiesVariable)) {
            Set(CURLOPT_CAINFO, authorities);
            // libcurl verifies an HTTPS proxy separately from the endpoint, so it needs the file
            // too.
            Set(CURLOPT_PROXY_CAINFO, authorities);
        }
    }

    HttpResponse Post(std::span<const std::string> headers, std::string_view body, bool keepAlive) override {
        // Lives only for this call, so the callbacks' context is set again below on each Post.
        Exchange exchange{handle_.get()};
        Set(CURLOPT_HTTPHEADER, HeaderListFor(headers));
        // The size is given because a string_view need not end in a null character. The body
        // itself is read in place during the transfer.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        Set(CURLOPT_POSTFIELDS, body.data());
        Set(CURLOPT_FORBID_REUSE, keepAlive ? 0L : 1L);
        for (const CURLoption context : {CURLOPT_PREREQDATA, CURLOPT_HEADERDATA, CURLOPT_WRITEDATA})
            Set(context, &exchange);

        if (const CURLcode code = curl_easy_perform(handle_.get()); code != CURLE_OK)
            ThrowFailure(code, exchange);
        // libcurl takes a connection that closes among the headers for a response without a body.
        if (!exchange.hasAllHeaders) throw HttpError(route_, HttpFailure::ConnectionLost, {});

        exchange.response.status = static_cast<int>(Get<long>(handle_.get(), CURLINFO_RESPONSE_CODE));
        // Null when the response has no Content-Type; the field then stays empty.
        if (const char* type = Get<const char*>(handle_.get(), CURLINFO_CONTENT_TYPE))
            exchange.response.contentType = type;
        // A member of a local is not moved by itself; a plain return would copy the body.
        return std::move(exchange.response);
    }

private:
    // The calls of one proxy mostly send the same headers, so their list is kept.
    curl_slist* HeaderListFor(std::span<const std::string> headers) {
        if (!headerList_ || !std::ranges::equal(headers, listedHeaders_)) {
            // Frees the old list while the handle still refers to it, so Post must set the
            // returned list before it performs.
            headerList_ = ListOf(headers);
            listedHeaders_.assign(headers.begin(), headers.end());
        }
        return headerList_.get();
    }

    void SetTimeout() {
        // The cap is 2147483 seconds, whose milliseconds still fit an int. Zero passes through and
        // means no limit to libcurl.
        const long seconds = std::min<long>(route_.timeout.count(), kLongestTimeoutSeconds);
        Set(CURLOPT_TIMEOUT, seconds);
        // With the longest value here, connecting is in practice bounded by the timeout for the
        // whole exchange.
        Set(CURLOPT_CONNECTTIMEOUT, kLongestTimeoutSeconds);  // Zero would mean libcurl's own limit.
    }

    // The empty texts override the proxy variables of the environment.
    void SetProxy() {
        Set(CURLOPT_NOPROXY, "");
        Set(CURLOPT_PROXY, route_.proxy ? route_.proxy->WithoutCredentials().c_str() : "");
        if (!route_.proxy || !route_.proxy->credentials) return;
        // libcurl percent-decodes these two.
        Set(CURLOPT_PROXYUSERNAME, EscapeUriPart(route_.proxy->credentials->user).c_str());
        Set(CURLOPT_PROXYPASSWORD, EscapeUriPart(route_.proxy->credentials->password).c_str());
    }

    [[noreturn]] void ThrowFailure(CURLcode code, const Exchange& exchange) const {
        // These two checks come before the code is looked at, because a stop by a callback reaches
        // here under a general code that FailureOf would call Other.
        if (code == CURLE_OUT_OF_MEMORY || exchange.isOutOfMemory) throw SOAPMemoryException();
        if (exchange.attempts > 1) throw HttpError(route_, HttpFailure::ConnectionLost, {});
        // libcurl does not fill the buffer for every error; its general text for the code then
        // stands in.
        const char* detail = errorText_.front() != '\0' ? errorText_.data() : curl_easy_strerror(code);
        // A proxy that answers CONNECT with 407, say, is reported as CannotConnect. Without a
        // tunnel the connect code is 0, and FailureOf decides.
        constexpr long kFirstRefusingStatus = 300;
        const bool isTunnelRefused =
            Get<long>(handle_.get(), CURLINFO_HTTP_CONNECTCODE) >= kFirstRefusingStatus;
        throw HttpError(route_, isTunnelRefused ? HttpFailure::CannotConnect : FailureOf(code), detail);
    }

    // curl_easy_setopt is variadic, so the argument's type must be exactly what the option
    // expects. That is why callers write 1L and not 1.
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (const CURLcode code = curl_easy_setopt(handle_.get(), option, value); code != CURLE_OK)
            throw HttpError(route_, HttpFailure::Other, curl_easy_strerror(code));
    }

    const HttpRoute route_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    HeaderList headerList_{nullptr, curl_slist_free_all};
    std::vector<std::string> listedHeaders_;
    // Declared last and so destroyed first, while the error buffer and header list that it refers
    // to still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

std::unique_ptr<HttpClient> HttpClient::Create(const HttpRoute& route) {
    // Must come first, because constructing a CurlClient already creates an easy handle.
    CurlLibrary::EnsureStarted();
    return std::make_unique<CurlClient>(route);
}

}  // namespace soaplib
