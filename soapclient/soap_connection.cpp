#include "soapclient/soap_connection.h"

#include <memory>

#include "soapclient/connection_setters.h"
#include "soapclient/proxy_metadata.h"
#include "soapclient/soap_marshaler.h"

namespace vq::soap {
namespace {

// In the order of the module's description.
enum Method : HostMethodId {
    kGenerateProxy,
    kCreateInstanceAtPort,
    kCreateInstance,
    kSetOptions,
    kSetProxyServerOptions,
    kSetSoapLogFile,
    kSetTimeout,
    kSetBasicAuthentication,
    kSetProxyServerByHost,
    kSetProxyServerByAddress,
    kRemoveAuthentication,
    kUseConnectionCache,
};

enum CreateInstanceArgument : std::int32_t { kTarget, kProxyName, kPortName };

}  // namespace

void SoapConnection::Dispatch(HostMethodId method, const MethodCall& call) {
    switch (method) {
    case kCreateInstanceAtPort:
    case kCreateInstance: return call.Report(CreateInstance(call));
    case kSetOptions: return call.Report(SetOptions(settings_, call));
    case kSetProxyServerOptions: return call.Report(SetProxyServerOptions(settings_, call));
    case kSetSoapLogFile: return call.Report(SetSoapLogFile(settings_, call));
    case kSetTimeout: return call.Report(SetTimeout(settings_, call));
    case kSetBasicAuthentication: return call.Report(SetBasicAuthentication(settings_, call));
    case kSetProxyServerByHost: return call.Report(SetProxyServerByHost(settings_, call));
    case kSetProxyServerByAddress: return call.Report(SetProxyServerByAddress(settings_, call));
    case kRemoveAuthentication: return call.Report(RemoveAuthentication(settings_, call));
    case kUseConnectionCache: return call.Report(UseConnectionCache(settings_, call));
    case kGenerateProxy:  // Proxy classes are generated at design time.
    default: return;
    }
}

ResultCode SoapConnection::CreateInstance(const MethodCall& call) const {
    HostSession& session = call.Session();
    std::optional<std::u16string> name = call.Text(kProxyName);
    if (!name) return ResultCode::NoSuchProxy;
    ToLowerInPlace(*name);
    HostGroup group = session.LookupGroup(name->c_str(), HostGroupKind::Proxy);
    HostClass proxyClass = session.LookupClass(group, name->c_str());
    if (proxyClass == nullptr) return ResultCode::NoSuchProxy;

    HostObject proxy = session.CreateProxy(proxyClass);
    if (proxy == nullptr) return ResultCode::ProxyNotCreated;
    auto marshaler = std::make_unique<SoapMarshaler>(*name, call.Text(kPortName).value_or(u""), settings_);
    if (session.AttachMarshaler(proxy, marshaler.get()) != HostResult::Ok) return ResultCode::ProxyNotCreated;
    static_cast<void>(marshaler.release());  // The runtime has it now.

    // Last, so that a script never holds a proxy that cannot call.
    const bool handedOver = call.Argument(kTarget)->WriteObject(proxy) == HostResult::Ok;
    return handedOver ? ResultCode::Success : ResultCode::ProxyNotCreated;
}

}  // namespace vq::soap
