#include "soapclient/marshal/value_dispatch.h"

#include "soapclient/marshal/element_arrays.h"
#include "soapclient/marshal/encoded_arrays.h"
#include "soapclient/marshal/type_namespace.h"
#include "soapclient/marshal/xsd_value.h"
#include "soapclient/proxy_metadata.h"
#include "soapclient/struct_marshalers.h"
#include "soapclient/text_conversion.h"
#include "soaplib/exception.h"

namespace vq::soap {
namespace {

enum class Shape { Scalar, Array };

// The row for the value, or null for a structure. The handlers trust that the value has the shape of their
// style: they would take a number for a handle, or one kind of handle for another.
template <class Context>
const XsdType* CheckValue(const Context& context, Shape shape) {
    const HostValueSnapshot& value = context.value;
    const XsdType* type =
        value.isObject ? nullptr : &ResolveXsdType(context.scope, context.xmlType, value.type);
    if (shape == Shape::Scalar && value.isArray) ThrowCannotMap(context.xmlType);
    if (shape == Shape::Array && !value.isArray)
        throw soaplib::SOAPException("SoapClient Error: Expected an array of " +
                                     WideToUtf8String(context.xmlType));
    return type;
}

// Makes an untyped value an array of the XML type, and gives the row, or null for a structure. A type
// that is not in the table is taken for a structure.
const XsdType* AdoptArrayType(const ReadContext& context) {
    const XsdType* type = LookupXsdType(context.scope, context.xmlType);
    HostValueSnapshot& value = context.value;
    value.isArray = true;
    value.isObject = type == nullptr;
    value.type = type != nullptr ? type->hostType : HostValueType::Object;
    // There are no arrays of nothing: the items of a timeInstant array are datetimes.
    if (value.type == HostValueType::None) value.type = HostValueType::DateTime;
    return type;
}

void Write(const WriteContext& context, Shape shape, void (*writeSimple)(const XsdType&, const WriteContext&),
           void (*writeStruct)(const WriteContext&)) {
    const XsdType* type = CheckValue(context, shape);
    if (type == nullptr) return writeStruct(context);

    const CallScope& scope = context.scope;
    SetCurrentTypeNamespace(
        GetNamespaceForPrefix(scope.session, scope.proxyObject, context.xmlType).value_or(u""));
    writeSimple(*type, context);
}

void Read(const ReadContext& context, Shape shape, void (*readSimple)(const XsdType&, const ReadContext&),
          void (*readStruct)(const ReadContext&)) {
    const bool adoptsType = shape == Shape::Array && context.value.type == HostValueType::Untyped;
    const XsdType* type = adoptsType ? AdoptArrayType(context) : CheckValue(context, shape);
    if (type == nullptr) return readStruct(context);
    readSimple(*type, context);
}

}  // namespace

void SerializeScalarValue(const WriteContext& context) {
    Write(context, Shape::Scalar, SerializeScalar, SerializeStruct);
}

void SerializeSoapArrayValue(const WriteContext& context) {
    Write(context, Shape::Array, SerializeArrayAsSoapArray, SerializeStructArrayAsSoapArray);
}

void SerializeSiblingsValue(const WriteContext& context) {
    Write(context, Shape::Array, SerializeArrayAsSiblings, SerializeStructArrayAsSiblings);
}

void SerializeItemsValue(const WriteContext& context) {
    Write(context, Shape::Array, SerializeArrayAsItems, SerializeStructArrayAsItems);
}

void DeserializeScalarValue(const ReadContext& context) {
    Read(context, Shape::Scalar, DeserializeScalar, DeserializeStruct);
}

void DeserializeSoapArrayValue(const ReadContext& context) {
    Read(context, Shape::Array, DeserializeArrayFromSoapArray, DeserializeStructArray);
}

void DeserializeSiblingsValue(const ReadContext& context) {
    Read(context, Shape::Array, DeserializeArrayFromSiblings, DeserializeStructArrayFromSiblings);
}

// Item elements are an encoded array without its attributes.
void DeserializeItemsValue(const ReadContext& context) {
    DeserializeSoapArrayValue(context);
}

}  // namespace vq::soap
