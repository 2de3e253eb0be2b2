/*
 * Moves one simple value between a script variable and a SOAP element by way of its text and a
 * null flag. Writing goes from the snapshot to the text and then to the element with its xsi:type;
 * reading takes the same path backwards. The type's row does the converting, while null is dealt
 * with here, so the row's functions are called only for values that are not null.
 */
#include "soapclient/marshal/xsd_value.h"

#include "soapclient/marshal/qualified_names.h"
#include "soapclient/marshal/type_namespace.h"
#include "soapclient/text_conversion.h"

namespace vq::soap {

XsdValue XsdValue::ToText(const XsdType& type, HostSession& session, const HostValueSnapshot& value) {
    if (value.isNull) return {.isNull = true};
    return {.text = type.ToText(session, value)};
}

void XsdValue::FromText(const XsdType& type, HostSession& session, HostValueSnapshot& value) const {
    // A type that carries no value has nothing to put into a null variable.
    if (isNull || type.carriesValue) value.isNull = isNull;
    // Comes after the flag is set, so that a conversion can still make the value null, as the one
    // for timeInstant does.
    if (!isNull) type.FromText(session, text, value);
}

XsdValue XsdValue::GetParamText(const soaplib::SOAPParameter& element) {
    if (element.IsNull()) return {.isNull = true};
    return {.text = std::string(element.GetString())};
}

void XsdValue::SetParamText(soaplib::SOAPParameter& element) const {
    if (isNull)
        element.SetNull(true);
    else
        element.SetValue(text);
}

void XsdValue::SetTypedParamText(soaplib::SOAPParameter& element, const soaplib::SOAPQName& xsiType) const {
    if (!isNull) element.AddAttribute(kXsiType) = xsiType;
    SetParamText(element);
}

// The row's own namespaces serve to recognise a name; the one written here is whichever is current
// when the element is serialized.
soaplib::SOAPQName GetXsdType(const XsdType& type) {
    return soaplib::SOAPQName(WideToUtf8String(type.name), WideToUtf8String(GetCurrentTypeNamespace()));
}

void SerializeScalar(const XsdType& type, const WriteContext& context) {
    XsdValue::ToText(type, context.scope.session, context.value)
        .SetTypedParamText(context.element, GetXsdType(type));
}

void DeserializeScalar(const XsdType& type, const ReadContext& context) {
    XsdValue::GetParamText(context.element).FromText(type, context.scope.session, context.value);
}

}  // namespace vq::soap
