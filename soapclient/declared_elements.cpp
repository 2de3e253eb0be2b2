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

    const WriteContext context{{scope, element, declaration.xmlType, value}, declaration.itemText, parent};
    switch (declaration.style) {
    case ArrayStyle::Scalar: return SerializeScalarValue(context);
    case ArrayStyle::SoapArray: return SerializeSoapArrayValue(context);
    case ArrayStyle::Siblings: return SerializeSiblingsValue(context);
    case ArrayStyle::Items: return SerializeItemsValue(context);
    }
}

const SOAPParameter* FindElement(const SOAPParameter& parent, std::u16string_view name) {
    return parent.FindParameter(WideToUtf8String(name));
}

void DeserializeElement(CallScope& scope, const ValueDeclaration& declaration, const SOAPParameter& element,
                        HostValueSnapshot& value) {
    const ReadContext context{scope, element, declaration.xmlType, value};
    switch (declaration.style) {
    case ArrayStyle::Scalar: return DeserializeScalarValue(context);
    case ArrayStyle::SoapArray: return DeserializeSoapArrayValue(context);
    case ArrayStyle::Siblings: return DeserializeSiblingsValue(context);
    case ArrayStyle::Items: return DeserializeItemsValue(context);
    }
}

void DeserializeNullableElement(CallScope& scope, const ValueDeclaration& declaration,
                                const SOAPParameter* element, HostValueSnapshot& value) {
    if (element == nullptr || IsNullValue(declaration, *element))
        value.isNull = true;
    else
        DeserializeElement(scope, declaration, *element, value);
}

}  // namespace vq::soap
