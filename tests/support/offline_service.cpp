#include "tests/support/offline_service.h"

#include <exception>
#include <stdexcept>

#include "platform/module_entry.h"
#include "soapclient/alias_scanner.h"
#include "soapclient/param_marshaler.h"
#include "soaplib/response.h"
#include "soaplib/xml_composer.h"

namespace vq::test {
namespace {

using standin::Value;

// The module's code is linked into this program, so no loader announces it.
struct AttachedModule {
    AttachedModule() { platform::DllAttachDetach(nullptr, platform::ModuleEvent::ProcessAttach); }
    ~AttachedModule() { platform::DllAttachDetach(nullptr, platform::ModuleEvent::ProcessDetach); }
};

std::string ContentOfMethod(const std::string& request) {
    constexpr std::string_view kStartTag = "<ns1:f>";
    const std::size_t start = request.find(kStartTag) + kStartTag.size();
    return request.substr(start, request.rfind("</ns1:f>") - start);
}

// Lives on the stack of one call, and outlives the proxy that it is attached to.
class OfflineMarshaler final : public IVQX_Marshaler {
public:
    OfflineMarshaler(const OfflineService& service, std::string_view document)
        : service_(service), document_(document) {}

    HostResult VQ_CALL ForwardCall(HostSession* session, HostObject proxy, const char16_t* alias,
                                   HostCallInfo* call) override {
        try {
            soaplib::SOAPMethod method("f", "urn:method");
            method.SetOmitParameterType(service_.omitsTypes);
            soap::ParamMarshaler marshaler(proxy, *session);
            marshaler.SerializeArguments(method, *call, alias);
            request = ContentOfMethod(soaplib::XMLComposer::ComposeRequest(method, service_.style, false));
            marshaler.DeserializeResponse(soaplib::ReadResponse(document_).GetMethodElement(), *call, alias);
        } catch (const soaplib::SOAPException& exception) {
            error = Error(exception.what());
        } catch (const soap::SoapScannerException&) {
            error = Error("scanner");
        } catch (const std::runtime_error&) {
            error = Error("other");
        }
        return HostResult::Ok;
    }
    platform::ModuleHandle VQ_CALL OwningModule() override { return nullptr; }
    void VQ_CALL Release() override {}
    void VQ_CALL DeletingDestructor() override {}

    std::string request;
    std::string error;

private:
    const OfflineService& service_;
    std::string_view document_;
};

}  // namespace

OfflineService::OfflineService()
    : variables{{"xsd", "http://www.w3.org/2001/XMLSchema"},
                {"enc", "http://schemas.xmlsoap.org/soap/encoding/"},
                {"tns", "urn:types"}} {
    static const AttachedModule module;
}

OfflineService::Outcome OfflineService::CallWithDocument(std::string_view function,
                                                         std::string_view parameterText,
                                                         const std::vector<standin::Argument>& arguments,
                                                         std::string_view document) {
    const std::string proxyName = "proxy" + std::to_string(++proxyCount_);
    standin::ScriptClass& proxyClass = runtime.DefineProxy(proxyName).Function(function, parameterText);
    for (const auto& [name, text] : variables) proxyClass.Variable(name, text);

    OfflineMarshaler marshaler(*this, document);
    const standin::Object proxy = runtime.Create(proxyName);
    runtime.Host().AttachMarshaler(runtime.HandleOf(proxy), &marshaler);
    const Value result = proxy.Call("f", arguments);
    const bool failed = !marshaler.error.empty();
    return {marshaler.request, failed ? marshaler.error : result, failed};
}

OfflineService::Outcome OfflineService::Call(std::string_view function, std::string_view parameterText,
                                             const std::vector<standin::Argument>& arguments,
                                             std::string_view response) {
    return CallWithDocument(function, parameterText, arguments,
                            R"(<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/")"
                            R"( xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/")"
                            R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
                            R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema")"
                            R"( xmlns:ns1="urn:method" xmlns:ns2="urn:types"><e:Body><ns1:answer>)" +
                                std::string(response) + "</ns1:answer></e:Body></e:Envelope>");
}

std::string OfflineService::Send(std::string_view scriptType, std::string_view parameter,
                                 const Value& value) {
    const Outcome outcome =
        Call("any f(" + std::string(scriptType) + " p)", "([in] " + std::string(parameter) + ")", {value});
    return outcome.failed ? outcome.result.Text() : outcome.request;
}

Value OfflineService::Receive(std::string_view scriptType, std::string_view parameter,
                              std::string_view response, const Value& before) {
    Value variable = before;
    const Outcome outcome =
        Call("any f(ref " + std::string(scriptType) + " p)", "([out] " + std::string(parameter) + ")",
             {standin::Ref(variable)}, response);
    return outcome.failed ? outcome.result : variable;
}

}  // namespace vq::test
