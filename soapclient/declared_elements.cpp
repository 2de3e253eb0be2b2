#include "soapclient/declared_elements.h"

#include <cstddef>

#include "soapclient/marshal/element_arrays.h"
#include "soapclient/marshal/value_dispatch.h"
#include "soapclient/text_conversion.h"

namespace vq::soap {
namespace {

using soaplib::SOAPParameter;

bool IsNullValue(const ValueDeclaration& declaration, const SOAPParameter& element) {
    if (!element.IsNull()) return false;
    if (declaration.style != ArrayStyle::Siblings) return true;
    std::size_t siblings = 0;
    ForEachSibling(element, [&siblings](const SOAPParameter&) { ++siblings; });
    return siblings == 1;
}

}  // namespace

void SerializeElement(CallScope& scope, const ValueDeclaration& declaration, const HostValueSnapshot& value,
                      SOAPParameter& parent, std::string_view nameSpace, bool qualified) {
    SOAPParameter detached;
    SOAPParameter& element =
        declaration.style == ArrayStyle::Siblings ? detached : parent.AddParameter(soaplib::SOAPQName());
    element.SetName(WideToUtf8String(declaration.name), qualified ? nameSpace : "");
    element.SetIsStructElementQualified(qualified);
    element.SetOmitParameterType(parent.IsParameterTypeOmitted());
    SerializeValue(declaration.style,
                   {scope, element, parent, declaration.xmlType, declaration.itemText, value});
}

const SOAPParameter* FindElement(const SOAPParameter& parent, std::u16string_view name) {
    return parent.FindParameter(WideToUtf8String(name));
}

void DeserializeElement(CallScope& scope, const ValueDeclaration& declaration, const SOAPParameter& element,
                        HostValueSnapshot& value) {
    DeserializeValue(declaration.style, {scope, element, declaration.xmlType, value});
}

void DeserializeNullableElement(CallScope& scope, const ValueDeclaration& declaration,
                                const SOAPParameter* element, HostValueSnapshot& value) {
    if (element == nullptr || IsNullValue(declaration, *element))
        value.isNull = true;
    else
        DeserializeElement(scope, declaration, *element, value);
}

}  // namespace vq::soap
