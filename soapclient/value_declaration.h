// What an alias text says about its parameters, and a structure's metadata about its members.
//
//   parameters:   "(" [parameter {"," parameter}] ")" ["return" parameter]
//   members:      "(" [member {"," member}] ")"
//   parameter:    ["[" words, among them "in" and "out" "]"] member
//   member:       type ["[" keyword ["=" item name] "]"] name
//
// The results are views of the parsed text. A text that does not start with "(" declares nothing, and one
// that ends within its list throws SoapScannerException.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vq::soap {

// How a value is put into XML.
enum class ArrayStyle {
    Scalar = 0,     // one element that holds the value
    SoapArray = 1,  // a SOAP-encoded array in the element
    Siblings = 2,   // one element for each item, side by side and all named like the value
    Items = 3,      // one child of the element for each item
};

struct ValueDeclaration {
    std::u16string_view xmlType;
    ArrayStyle style = ArrayStyle::Scalar;
    std::u16string_view itemText = u"item";
    std::u16string_view name;
};

struct ParameterDeclaration : ValueDeclaration {
    bool isInput = false;
    bool isOutput = false;
};

// For the request, in which every parameter must have its direction block.
std::vector<ParameterDeclaration> ParseRequestParameters(std::u16string_view parameterText);

struct ResponseDeclaration {
    // One without a direction block is an output parameter.
    std::vector<ParameterDeclaration> parameters;
    std::optional<ValueDeclaration> returnValue;
};

ResponseDeclaration ParseResponseParameters(std::u16string_view parameterText);

std::vector<ValueDeclaration> ParseMemberList(std::u16string_view memberList);

}  // namespace vq::soap
