// Arrays as plain elements: side by side under the parent, or as the children of the value's own element.
// Each item is written like a scalar of its type.
#pragma once

#include <cstddef>

#include "soapclient/marshal/marshal_context.h"
#include "soapclient/marshal/xsd_type_table.h"

namespace vq::soap {

void SerializeArrayAsSiblings(const XsdType& type, const WriteContext& context);
void DeserializeArrayFromSiblings(const XsdType& type, const ReadContext& context);

// Read back by DeserializeArrayFromSoapArray, for which the encoding's attributes are optional.
void SerializeArrayAsItems(const XsdType& type, const WriteContext& context);

// What the children are called in the item style. In a qualified element they take the namespace of their own
// prefix, or else that of the service's schema, or else that of the nearest ancestor that has one.
soaplib::SOAPQName GetItemName(const WriteContext& context);

// Calls `visit` with each child of the element's parent that has its name and its namespace, in order.
template <class Visitor>
void ForEachSibling(const soaplib::SOAPParameter& element, Visitor visit) {
    const soaplib::SOAPParameter& parent = *element.GetParent();
    for (std::size_t position = 0; position < parent.GetParameterCount(); ++position) {
        const soaplib::SOAPParameter& child = parent.GetParameterAt(position);
        if (child.GetName() == element.GetName()) visit(child);
    }
}

}  // namespace vq::soap
