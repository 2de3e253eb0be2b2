// Any text as an option text, as an alias text and as a structure's metadata. None may crash, hang, or break
// a rule of the runtime, which ends the process when it sees that.
#include <cstdint>
#include <cstdlib>

#include "platform/module_entry.h"
#include "platform/text.h"
#include "soapclient/alias_scanner.h"
#include "soapclient/alias_text.h"
#include "soapclient/connection_options.h"
#include "soapclient/param_marshaler.h"
#include "soapclient/proxy_address.h"
#include "soapclient/service_urls.h"
#include "soapclient/text_conversion.h"
#include "soaplib/xml_composer.h"
#include "tests/support/native_function.h"

namespace vq::soap {
namespace {

void ReadAsOptions(const std::u16string& text) {
    ConnectionSettings settings;
    // A log would leave files behind.
    if (platform::AsciiLowered(text).find(u"soaplog") == std::u16string::npos)
        ParseConnectionOptions(settings, text);
    ParseProxyServerOptions(settings, text);
    BuildHttpProxyUrl(settings);
    ReadProxyAddressArgument(settings, text);

    const std::string url = AddCredentialsToUrl("http://host/", {.userId = u"u" + text, .password = text},
                                                ExistingCredentials::Keep);
    if (url.substr(url.find_first_of("@/?#", std::size("http://"))) != "@host/") std::abort();
}

// The request is read back as its own response.
void MarshalBothWays(HostSession& session, HostObject proxy, HostCallInfo& call, std::u16string_view alias) {
    try {
        const AliasText parts(alias);
        soaplib::SOAPMethod method(WideToUtf8String(parts.methodName), WideToUtf8String(parts.nameSpace));
        ParamMarshaler marshaler(proxy, session);
        marshaler.SerializeArguments(method, call, parts.parameterText);
        marshaler.DeserializeResponse(method, call, parts.parameterText);
        soaplib::XMLComposer::ComposeRequest(method, soaplib::BindingStyle::Rpc, false);
    } catch (const SoapScannerException&) {  // Refusing the text is a right answer,
    } catch (const std::exception&) {        // in either way.
    }
}

void ReadAsAlias(const std::u16string& text) {
    standin::Runtime runtime;
    runtime.DefineStructure("tns__node", {"string name", "long counts[]", "tns__node next"});
    runtime.DefineProxy("service")
        .Variable("xsd", "http://www.w3.org/2001/XMLSchema")
        .Variable("tns", "urn:fuzz")
        .Variable("__tns__node", text);
    const standin::Object proxy = runtime.Create("service");
    const standin::Object node = runtime.Create("tns__node", {{"next", runtime.Create("tns__node")}});

    const test::NativeFunction function(runtime,
                                        "any f(ref string s, ref long a[], ref tns__node n, ref any u)",
                                        [&](HostSession& session, HostCallInfo& call) {
                                            MarshalBothWays(session, runtime.HandleOf(proxy), call, text);
                                        });
    function({"text", standin::Array("long", {1, standin::kNull}), node, standin::kNull});
}

}  // namespace
}  // namespace vq::soap

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    [[maybe_unused]] static const bool attached =
        vq::platform::DllAttachDetach(nullptr, vq::platform::ModuleEvent::ProcessAttach);
    const std::u16string text = vq::soap::Utf8ToWideString({reinterpret_cast<const char*>(data), size});
    vq::soap::ReadAsOptions(text);
    vq::soap::ReadAsAlias(text);
    return 0;
}
