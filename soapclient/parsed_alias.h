#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "soapclient/alias_text.h"
#include "soapclient/value_declaration.h"
#include "soaplib/method.h"

namespace vq::soap {

// The alias text of one remote function, taken apart once for all the calls of that function. It owns its
// copy of the text, which the parts and the declarations view, and so it is neither copied nor moved.
class ParsedAlias {
public:
    // Throws std::invalid_argument when the text has no parameter list.
    explicit ParsedAlias(std::u16string_view alias);
    ParsedAlias(const ParsedAlias&) = delete;
    ParsedAlias& operator=(const ParsedAlias&) = delete;

    bool IsOf(std::u16string_view alias) const { return text_ == alias; }

    // A new request for the function, with its names, namespace and action.
    soaplib::SOAPMethod MakeMethod() const;

    // Each is parsed when first asked for, where a call would parse it, and kept once it has parsed. They
    // throw what ParseRequestParameters and ParseResponseParameters throw.
    const std::vector<ParameterDeclaration>& RequestParameters();
    const ResponseDeclaration& ResponseParameters();

private:
    const std::u16string text_;
    const AliasText parts_;
    // The texts of the request, in UTF-8.
    const std::string methodName_;
    const std::string nameSpace_;
    const std::optional<std::string> soapAction_;
    const std::string requestElementName_;
    const std::string responseElementName_;

    std::optional<std::vector<ParameterDeclaration>> requestParameters_;
    std::optional<ResponseDeclaration> responseParameters_;
};

}  // namespace vq::soap
