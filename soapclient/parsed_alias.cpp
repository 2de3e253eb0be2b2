#include "soapclient/parsed_alias.h"

#include "soapclient/text_conversion.h"

namespace vq::soap {
namespace {

std::optional<std::string> ActionOf(const AliasText& parts) {
    if (!parts.soapAction) return std::nullopt;
    return WideToUtf8String(*parts.soapAction);
}

}  // namespace

ParsedAlias::ParsedAlias(std::u16string_view alias)
    : text_(alias),
      parts_(text_),
      methodName_(WideToUtf8String(parts_.methodName)),
      nameSpace_(WideToUtf8String(parts_.nameSpace)),
      soapAction_(ActionOf(parts_)),
      requestElementName_(WideToUtf8String(parts_.requestElementName)),
      responseElementName_(WideToUtf8String(parts_.responseElementName)) {}

soaplib::SOAPMethod ParsedAlias::MakeMethod() const {
    soaplib::SOAPMethod method(methodName_, nameSpace_, soapAction_);
    method.SetSoapElementName(requestElementName_, responseElementName_);
    return method;
}

const std::vector<ParameterDeclaration>& ParsedAlias::RequestParameters() {
    if (!requestParameters_) requestParameters_ = ParseRequestParameters(parts_.parameterText);
    return *requestParameters_;
}

const ResponseDeclaration& ParsedAlias::ResponseParameters() {
    if (!responseParameters_) responseParameters_ = ParseResponseParameters(parts_.parameterText);
    return *responseParameters_;
}

}  // namespace vq::soap
