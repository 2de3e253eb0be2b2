// One simple value on its way between the script and an element.
#pragma once

#include <string>

#include "soapclient/marshal/marshal_context.h"
#include "soapclient/marshal/xsd_type_table.h"

namespace vq::soap {

struct XsdValue {
    // UTF-8; empty for a null value.
    std::string text;
    bool isNull = false;

    // Both throw SOAPException when the value does not fit `type`.
    static XsdValue ToText(const XsdType& type, HostSession& session, const HostValueSnapshot& value);
    void FromText(const XsdType& type, HostSession& session, HostValueSnapshot& value) const;

    static XsdValue GetParamText(const soaplib::SOAPParameter& element);
    // Gives the element the text, or marks it nil.
    void SetParamText(soaplib::SOAPParameter& element) const;
    // The same, with `xsiType` on an element that is not nil.
    void SetTypedParamText(soaplib::SOAPParameter& element, const soaplib::SOAPQName& xsiType) const;
};

// The type's name in the calling thread's current type namespace.
soaplib::SOAPQName GetXsdType(const XsdType& type);

void SerializeScalar(const XsdType& type, const WriteContext& context);
// The element's own xsi:type is not looked at.
void DeserializeScalar(const XsdType& type, const ReadContext& context);

}  // namespace vq::soap
