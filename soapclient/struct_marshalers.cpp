/*
 * Connects the marshalling contexts to StructValue, for single structures and for arrays of them.
 * The writers differ in where the items go and what they are called: into a SOAP array, beside the
 * element under its parent, or inside the element. The last two share AppendStructs. The readers
 * collect items through an ArrayBuilder. In each array function a single StructValue serves all
 * items, so the type's metadata is parsed once per array.
 */
#include "soapclient/struct_marshalers.h"

#include <cstddef>

#include "soapclient/marshal/element_arrays.h"
#include "soapclient/marshal/encoded_arrays.h"
#include "soapclient/marshal/host_array.h"
#include "soapclient/marshal/qualified_names.h"
#include "soapclient/struct_value.h"

namespace vq::soap {
namespace {

using soaplib::SOAPParameter;
using soaplib::SOAPQName;

// Scripts may compare the text, so its capital L stays.
constexpr const char* kBoundedStructArrayError = "SoapCLient Error: Can't support Bounded array";

// A null structure gets no type attribute; Serialize marks it nil.
void SerializeTyped(const StructValue& structure, const HostValueSnapshot& value, SOAPParameter& element) {
    if (!value.isNull) element.AddAttribute(kXsiType) = structure.GetXsdType();
    structure.Serialize(value, element);
}

void AppendStructs(const WriteContext& context, SOAPParameter& holder, const SOAPQName& itemName) {
    const ArraySource array(context, kBoundedStructArrayError);
    // Leaves before StructValue is built, since that throws for a type without a member list. An
    // empty array thus needs no metadata in these two styles.
    if (array.Length() <= 0) return;
    const StructValue structure(context.scope, context.xmlType);
    array.ForEach([&](const HostValueSnapshot& item) {
        SerializeTyped(structure, item, holder.AddParameter(itemName));
    });
}

}  // namespace

void SerializeStruct(const WriteContext& context) {
    SerializeTyped(StructValue(context.scope, context.xmlType), context.value, context.element);
}

void SerializeStructArrayAsSoapArray(const WriteContext& context) {
    // Needed even for an empty array, because the array's opening takes the item type from it.
    const StructValue structure(context.scope, context.xmlType);
    const ArraySource array(context, kBoundedStructArrayError);
    const SOAPQName itemName = BeginSoapArray(context, structure.GetXsdType(), array.Length());
    array.ForEach([&](const HostValueSnapshot& item) {
        // The items carry no type attribute of their own here; their type was given to
        // BeginSoapArray.
        structure.Serialize(item, context.element.AddParameter(itemName));
    });
}

void SerializeStructArrayAsSiblings(const WriteContext& context) {
    const SOAPQName& own = context.element.GetName();
    // An element name without a namespace borrows the parent's. With an own name "item" and a
    // parent in "urn:a", the items are called "item" in "urn:a".
    const SOAPQName& namespaceSource = own.GetNamespace().empty() ? context.parent.GetName() : own;
    AppendStructs(context, context.parent, SOAPQName(own.GetName(), namespaceSource.GetNamespace()));
}

void SerializeStructArrayAsItems(const WriteContext& context) {
    AppendStructs(context, context.element, GetItemName(context));
}

void DeserializeStruct(const ReadContext& context) {
    StructValue(context.scope, context.xmlType).Deserialize(context.element, context.value);
}

void DeserializeStructArray(const ReadContext& context) {
    ArrayBuilder array(context);
    const StructValue structure(context.scope, context.xmlType);
    // Goes by position, so the array keeps the order of the children.
    for (std::size_t position = 0; position < context.element.GetParameterCount(); ++position) {
        const SOAPParameter& child = context.element.GetParameterAt(position);
        array.Append([&](HostValueSnapshot& item) { structure.Deserialize(child, item); });
    }
}

void DeserializeStructArrayFromSiblings(const ReadContext& context) {
    ArrayBuilder array(context);
    const StructValue structure(context.scope, context.xmlType);
    // The items are not children of one element here, so the element in the context only leads to
    // its siblings.
    ForEachSibling(context.element, [&](const SOAPParameter& sibling) {
        array.Append([&](HostValueSnapshot& item) { structure.Deserialize(sibling, item); });
    });
}

}  // namespace vq::soap
