#include "soapclient/param_marshaler.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "soapclient/declared_elements.h"
#include "soapclient/proxy_metadata.h"
#include "soapclient/text_conversion.h"

namespace vq::soap {
namespace {

using soaplib::SOAPParameter;

// An alias text may list more parameters than the call has arguments.
HostValue* FindArgument(HostCallInfo& call, std::int32_t index) {
    return index < call.arguments->Count() ? call.arguments->At(index) : nullptr;
}

void SerializeMethodParameter(CallScope& scope, const ParameterDeclaration& parameter, HostValue* argument,
                              SOAPParameter& method) {
    if (!parameter.isInput) return;
    SerializeElement(scope, parameter, HostValueSnapshot::Read(argument), method,
                     method.GetName().GetNamespace(), /*qualified=*/true);
}

void DeserializeMethodParameter(CallScope& scope, const ParameterDeclaration& parameter,
                                const SOAPParameter& response, HostValue* argument) {
    if (!parameter.isOutput) return;
    HostValueSnapshot value = HostValueSnapshot::Read(argument);
    DeserializeNullableElement(scope, parameter, FindElement(response, parameter.name), value);
    if (argument != nullptr) value.Write(*argument);
}

// The first child of the response that no output parameter names, or null.
const SOAPParameter* FindUnclaimedElement(const SOAPParameter& response,
                                          const std::vector<ParameterDeclaration>& parameters) {
    for (std::size_t position = 0; position < response.GetParameterCount(); ++position) {
        const SOAPParameter& child = response.GetParameterAt(position);
        const auto claims = [&child](const ParameterDeclaration& parameter) {
            return parameter.isOutput &&
                   std::string_view(child.GetName().GetName()) == WideToUtf8String(parameter.name);
        };
        if (std::ranges::none_of(parameters, claims)) return &child;
    }
    return nullptr;
}

// Servers disagree about what the returned element is called. So when the declared name is missing or does
// not convert, "return" is tried, and then the name of the type. When none of the three is there, the
// value is the first child that is no output parameter: SOAP puts the return value first and gives its
// name no meaning, and some toolkits name it after a symbol of their own.
HostValueSnapshot DeserializeReturnValue(CallScope& scope, const ValueDeclaration& declaration,
                                         const SOAPParameter& response, const HostValueSnapshot& blank,
                                         const std::vector<ParameterDeclaration>& parameters) {
    const SOAPParameter* named = FindElement(response, declaration.name);

    HostValueSnapshot value = blank;
    std::exception_ptr firstError;
    const auto converts = [&](auto deserialize) {
        const std::exception_ptr error = CatchConversionError(deserialize);
        if (!error) return true;
        if (!firstError) firstError = error;
        value = blank;
        return false;
    };
    if (named != nullptr && converts([&] { DeserializeNullableElement(scope, declaration, named, value); }))
        return value;
    const SOAPParameter* conventional = FindElement(response, u"return");
    if (conventional != nullptr && conventional != named &&
        converts([&] { DeserializeElement(scope, declaration, *conventional, value); }))
        return value;
    const SOAPParameter* typed = FindElement(response, GetLocalName(declaration.xmlType));
    if (firstError && (typed == nullptr || typed == named)) std::rethrow_exception(firstError);
    // Past the test above, a missing typed element means that none of the three names is there.
    DeserializeNullableElement(scope, declaration,
                               typed != nullptr ? typed : FindUnclaimedElement(response, parameters), value);
    return value;
}

}  // namespace

void ParamMarshaler::SerializeArguments(SOAPParameter& method, HostCallInfo& call,
                                        std::u16string_view parameterText) {
    SerializeArguments(method, call, ParseRequestParameters(parameterText));
}

void ParamMarshaler::DeserializeResponse(const SOAPParameter& response, HostCallInfo& call,
                                         std::u16string_view parameterText) {
    DeserializeResponse(response, call, ParseResponseParameters(parameterText));
}

void ParamMarshaler::SerializeArguments(SOAPParameter& method, HostCallInfo& call,
                                        const std::vector<ParameterDeclaration>& parameters) {
    std::int32_t index = 0;
    for (const ParameterDeclaration& parameter : parameters)
        SerializeMethodParameter(scope_, parameter, FindArgument(call, index++), method);
}

void ParamMarshaler::DeserializeResponse(const SOAPParameter& response, HostCallInfo& call,
                                         const ResponseDeclaration& declared) {
    std::int32_t index = 0;
    for (const ParameterDeclaration& parameter : declared.parameters)
        DeserializeMethodParameter(scope_, parameter, response, FindArgument(call, index++));
    if (declared.returnValue) {
        const HostValueSnapshot blank = HostValueSnapshot::ReadType(*call.result);
        DeserializeReturnValue(scope_, *declared.returnValue, response, blank, declared.parameters)
            .Write(*call.result);
    }
}

}  // namespace vq::soap
