#pragma once

#include <optional>
#include <string_view>

namespace vq::soap {

// The alias text of a proxy's function, taken apart. The parts are views of the text, which has the form
//
//     method(parameters) [return clause] @namespace [@action] [*request element [*response element]]
struct AliasText {
    // Throws std::invalid_argument when the text has no parameter list.
    explicit AliasText(std::u16string_view alias);

    std::u16string_view methodName;
    std::u16string_view parameterText;  // from the "(" on, with the return clause
    std::u16string_view nameSpace;
    std::optional<std::u16string_view> soapAction;
    std::u16string_view requestElementName;
    std::u16string_view responseElementName;
};

}  // namespace vq::soap
