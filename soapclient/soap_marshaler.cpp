/*
 * Runs a proxy's remote function from the host call to the SOAP request and back. ForwardCall is
 * the entry from the runtime; it has TryCall turn exceptions into a CallFailure, and raises that
 * as a soapexception. Call does the work: it makes the library proxy if none is kept, builds the
 * method from the parsed alias, sends it and stores the results. The library proxy and the parsed
 * aliases are the state that can carry over from one call to the next.
 */
#include "soapclient/soap_marshaler.h"

#include <algorithm>

#include "platform/text.h"
#include "soapclient/alias_scanner.h"
#include "soapclient/module_state.h"
#include "soapclient/param_marshaler.h"
#include "soapclient/proxy_metadata.h"
#include "soapclient/service_urls.h"
#include "soapclient/soap_log.h"
#include "soapclient/text_conversion.h"
#include "soaplib/exception.h"
#include "soaplib/xml_composer.h"

namespace vq::soap {
namespace {

// Says what the exception that is being handled means to the script.
CallFailure DescribeCurrentException() {
    // The bare rethrow needs an exception in flight, so this may be called only from inside a
    // catch block. Only a SOAP fault fills the detail; the other cases leave it empty.
    try {
        throw;
    } catch (const soaplib::SOAPFaultException& fault) {
        return CallFailure::FromFault(fault.what());
    } catch (const soaplib::SOAPException& error) {
        return {Utf8ToWideString(error.what())};
    } catch (const SoapScannerException&) {
        return {u"Unexpected end of alias string in the proxy"};
    } catch (...) {
        return {u"Unknown error, problem with SoapClient"};
    }
}

}  // namespace

SoapMarshaler::SoapMarshaler(std::u16string proxyClassName, std::u16string portName,
                             ConnectionSettings settings)
    : proxyClassName_(std::move(proxyClassName)),
      portName_(std::move(portName)),
      settings_(std::move(settings)) {}

HostResult SoapMarshaler::ForwardCall(HostSession* session, HostObject proxy, const char16_t* alias,
                                      HostCallInfo* call) {
    try {
        const std::optional<CallFailure> failure = TryCall(*session, proxy, platform::ViewOf(alias), *call);
        // Ok covers both a call that succeeded and a failure that was raised for the script. This
        // outer catch also takes what is thrown while the failure is being described or raised, so
        // that no C++ exception crosses into the runtime.
        return !failure || RaiseSoapException(*session, *failure) ? HostResult::Ok : HostResult::OutOfMemory;
    } catch (...) {
        return HostResult::OutOfMemory;
    }
}

platform::ModuleHandle SoapMarshaler::OwningModule() {
    return GetOwnModule();
}

std::optional<CallFailure> SoapMarshaler::TryCall(HostSession& session, HostObject proxy,
                                                  std::u16string_view alias, HostCallInfo& call) {
    // Refused before anything is connected, so there is no library proxy to keep or drop on this
    // path.
    if (IsDotNetService(session, proxy)) return CallFailure{u"The SoapClient doesn't support .NET proxy"};

    std::optional<CallFailure> failure;
    try {
        Call(session, proxy, alias, call);
    } catch (...) {
        failure = DescribeCurrentException();
    }
    // Reached after success and failure alike, since the catch above swallows the exception. A
    // failed call therefore does not leave a connection behind while the cache is off.
    KeepOrDropSoapProxy();
    return failure;
}

void SoapMarshaler::Call(HostSession& session, HostObject proxy, std::u16string_view alias,
                         HostCallInfo& call) {
    soaplib::XMLComposer::SetAddWhiteSpace(true);
    const bool omitTypes = IsOmitSoapParameterType(session, proxy);
    // A kept library proxy goes on in the style that it was made with.
    const auto style = soapProxy_ ? soaplib::BindingStyle::Unspecified : GetBindingStyle(session, proxy);
    // The endpoint is worked out only here. While a library proxy is kept, a new value in the
    // proxy's "endpoint" variable has no effect.
    if (!soapProxy_) CreateSoapProxy(EndpointUrl(session, proxy), style, omitTypes);

    // Held for the whole call: a script that the call runs may call this proxy again.
    const std::shared_ptr<ParsedAlias> parsed = ParsedAliasOf(alias);
    ParsedAlias& parts = *parsed;
    soaplib::SOAPMethod method = parts.MakeMethod();
    method.SetBindingStyle(style);
    method.SetOmitParameterType(omitTypes);

    // One marshaler serves both directions of the call.
    ParamMarshaler parameters(proxy, session);
    parameters.SerializeArguments(method, call, parts.RequestParameters());
    // The method is moved into the request, so its arguments must be complete by now. The response
    // is a named object because the element read from it on the next line belongs to it.
    const soaplib::SOAPResponse response = soapProxy_->Execute(std::move(method));
    parameters.DeserializeResponse(response.GetMethodElement(), call, parts.ResponseParameters());
}

// Finds the alias among the kept ones or parses it. A hit does not change the order, so the entry
// dropped is the one parsed first, not the one unused for longest: with eight kept, a ninth alias
// pushes out the first. A call still using a dropped entry keeps it alive through its shared_ptr.
std::shared_ptr<ParsedAlias> SoapMarshaler::ParsedAliasOf(std::u16string_view alias) {
    const auto known =
        std::ranges::find_if(aliases_, [alias](const auto& parsed) { return parsed->IsOf(alias); });
    if (known != aliases_.end()) return *known;
    auto parsed = std::make_shared<ParsedAlias>(alias);
    if (aliases_.size() == kKeptAliases) aliases_.erase(aliases_.begin());
    aliases_.push_back(parsed);
    return parsed;
}

void SoapMarshaler::CreateSoapProxy(const std::string& endpoint, soaplib::BindingStyle style,
                                    bool omitTypes) {
    // No value means a direct connection, without an HTTP proxy.
    const std::optional<std::string> httpProxy = BuildHttpProxyUrl(settings_);
    soapProxy_ = httpProxy
                     ? soaplib::InitSOAPProxyEx(endpoint, *httpProxy, settings_.timeout, style, omitTypes)
                     : soaplib::InitSOAPProxy(endpoint, settings_.timeout, style, omitTypes);
    soapProxy_->SetKeepAlive(settings_.connectionCache);
}

// Credentials in a port name were given for this very proxy, so they outrank those of the connection.
std::string SoapMarshaler::EndpointUrl(HostSession& session, HostObject proxy) const {
    if (!portName_.empty())
        return AddCredentialsToUrl(WideToUtf8String(portName_), settings_, ExistingCredentials::Keep);

    // A proxy without the variable gives an empty endpoint here, not an error.
    const std::u16string_view endpoint = GetProxyStringVariable(session, proxy, u"endpoint").value_or(u"");
    return AddCredentialsToUrl(WideToUtf8String(endpoint), settings_, ExistingCredentials::Replace);
}

void SoapMarshaler::KeepOrDropSoapProxy() {
    // With the cache off, the next call finds no library proxy and makes a new one, reading
    // endpoint and style afresh.
    if (!settings_.connectionCache) soapProxy_.reset();
    PrintSoapLogLine(settings_.connectionCache ? "Connection Cached\n" : "Connection Disconnected\n", 0);
}

}  // namespace vq::soap
