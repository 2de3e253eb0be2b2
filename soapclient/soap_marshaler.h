#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "soapclient/connection_settings.h"
#include "soapclient/parsed_alias.h"
#include "soapclient/soap_exception.h"
#include "soaplib/proxy.h"

namespace vq::soap {

// The call engine of one proxy object: it turns each remote function into a SOAP request, and each failure
// into a raised soapexception. It takes no lock; the thread of the proxy's script is its only caller.
class SoapMarshaler final : public RuntimeOwned<IVQX_Marshaler> {
public:
    // A port name that is not empty is the service's URL, in place of the proxy's "endpoint" variable.
    SoapMarshaler(std::u16string proxyClassName, std::u16string portName, ConnectionSettings settings);

    const std::u16string& ProxyClassName() const { return proxyClassName_; }

    // Gives Ok for a failed call too, unless the runtime cannot even make the exception.
    HostResult VQ_CALL ForwardCall(HostSession* session, HostObject proxy, const char16_t* alias,
                                   HostCallInfo* call) override;
    platform::ModuleHandle VQ_CALL OwningModule() override;

private:
    std::optional<CallFailure> TryCall(HostSession& session, HostObject proxy, std::u16string_view alias,
                                       HostCallInfo& call);
    void Call(HostSession& session, HostObject proxy, std::u16string_view alias, HostCallInfo& call);
    void CreateSoapProxy(const std::string& endpoint, soaplib::BindingStyle style, bool omitTypes);
    std::string EndpointUrl(HostSession& session, HostObject proxy) const;
    void KeepOrDropSoapProxy();
    std::shared_ptr<ParsedAlias> ParsedAliasOf(std::u16string_view alias);

    // A proxy's functions are called again and again with the same alias texts, so a few are kept parsed.
    static constexpr std::size_t kKeptAliases = 8;

    const std::u16string proxyClassName_;
    const std::u16string portName_;
    const ConnectionSettings settings_;
    // Holds the connection, and the endpoint and style that it was made with. Outlives a call only while the
    // connection cache is on.
    soaplib::SOAPProxyPtr soapProxy_;
    std::vector<std::shared_ptr<ParsedAlias>> aliases_;  // The oldest first.
};

}  // namespace vq::soap
