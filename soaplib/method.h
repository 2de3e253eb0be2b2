#pragma once

#include <optional>
#include <string_view>

#include "soaplib/parameter.h"

namespace soaplib {

enum class BindingStyle {
    Unspecified = 0,  // Sent like Rpc.
    Document = 1,     // Literal; the parameters keep their namespaces.
    Rpc = 2,          // SOAP-encoded; the parameters are unqualified.
};

// A request: the operation's element, whose children are the parameters.
class SOAPMethod : public SOAPParameter {
public:
    SOAPMethod(std::string_view name, std::string_view nameSpace,
               std::optional<std::string_view> soapAction = std::nullopt)
        : soapAction_(soapAction) {
        SetName(name, nameSpace);
    }

    const std::optional<SOAPString>& GetSoapAction() const { return soapAction_; }

    // Names the wrapper elements of the document style. Where a name is empty, the request is wrapped in
    // the method's name, and the response is whatever element its body begins with.
    void SetSoapElementName(std::string_view request, std::string_view response) {
        requestElementName_ = request;
        responseElementName_ = response;
    }
    const SOAPString& GetRequestElementName() const { return requestElementName_; }
    const SOAPString& GetResponseElementName() const { return responseElementName_; }

    // A method that specifies no style is sent in the style of its proxy.
    BindingStyle GetBindingStyle() const { return bindingStyle_; }
    void SetBindingStyle(BindingStyle style) { bindingStyle_ = style; }

private:
    std::optional<SOAPString> soapAction_;
    SOAPString requestElementName_;
    SOAPString responseElementName_;
    BindingStyle bindingStyle_ = BindingStyle::Unspecified;
};

}  // namespace soaplib
