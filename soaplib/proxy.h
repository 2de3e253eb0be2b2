#pragma once

#include <memory>
#include <string_view>

#include "soaplib/method.h"
#include "soaplib/response.h"

namespace soaplib {

// A client of one endpoint. It keeps its connection open from call to call, and is good for another call
// after any failure. One thread at a time may use it.
class SOAPProxy {
public:
    virtual ~SOAPProxy() = default;

    // Sends the request, once, and waits for the response. Throws SOAPFaultException for a fault,
    // SOAPSocketException when the exchange breaks down, and SOAPException for a request that cannot be
    // written, an HTTP error or a response that cannot be read.
    //
    // Move a large method in: its elements are freed once written, and the response's take their memory.
    virtual SOAPResponse Execute(SOAPMethod method) = 0;

    // Off, each call closes its connection. Deleting the proxy is not enough for that: the system may keep
    // an open connection in a pool of the whole process. On at first.
    virtual void SetKeepAlive(bool keepAlive) = 0;
};

// Frees the proxy and lets go of its connection; null is ignored.
void DeleteSOAPProxy(SOAPProxy* proxy) noexcept;

struct SOAPProxyDeleter {
    void operator()(SOAPProxy* proxy) const noexcept { DeleteSOAPProxy(proxy); }
};
using SOAPProxyPtr = std::unique_ptr<SOAPProxy, SOAPProxyDeleter>;

// Makes a proxy for an http or https URL in UTF-8; nothing connects before the first call. Percent-encoded
// user information in the URL is sent as Basic credentials. The timeout bounds each call; 0 is none.
// Throws SOAPException for a URL that cannot be used.
SOAPProxyPtr InitSOAPProxy(std::string_view endpointUrl, int timeoutSeconds, BindingStyle style,
                           bool omitParameterTypes);

// The same through an HTTP proxy, whose URL may carry credentials too.
SOAPProxyPtr InitSOAPProxyEx(std::string_view endpointUrl, std::string_view httpProxyUrl, int timeoutSeconds,
                             BindingStyle style, bool omitParameterTypes);

}  // namespace soaplib
