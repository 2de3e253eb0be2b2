#include "soapclient/marshal/value_dispatch.h"

#include <cstddef>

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

struct StyleHandlers {
    void (*writeSimple)(const XsdType&, const WriteContext&);
    void (*readSimple)(const XsdType&, const ReadContext&);
    void (*writeStruct)(const WriteContext&);
    void (*readStruct)(const ReadContext&);
};

// In the order of ArrayStyle.
constexpr StyleHandlers kStyleHandlers[] = {
    {SerializeScalar, DeserializeScalar, SerializeStruct, DeserializeStruct},
    {SerializeArrayAsSoapArray, DeserializeArrayFromSoapArray, SerializeStructArrayAsSoapArray,
     DeserializeStructArray},
    {SerializeArrayAsSiblings, DeserializeArrayFromSiblings, SerializeStructArrayAsSiblings,
     DeserializeStructArrayFromSiblings},
    {SerializeArrayAsItems, DeserializeArrayFromSoapArray, SerializeStructArrayAsItems,
     DeserializeStructArray},
};

const StyleHandlers& HandlersOf(ArrayStyle style) {
    return kStyleHandlers[static_cast<std::size_t>(style)];
}

// The row for the value, or null for a structure. The handlers trust that the value is an array exactly when
// their style has one: they would take a number for a handle, or one kind of handle for another.
const XsdType* CheckValue(const CallScope& scope, ArrayStyle style, std::u16string_view xmlType,
                          const HostValueSnapshot& value) {
    const XsdType* type = value.isObject ? nullptr : &ResolveXsdType(scope, xmlType, value.type);
    if (style == ArrayStyle::Scalar && value.isArray) ThrowCannotMap(xmlType);
    if (style != ArrayStyle::Scalar && !value.isArray)
        throw soaplib::SOAPException("SoapClient Error: Expected an array of " + WideToUtf8String(xmlType));
    return type;
}

// Makes an untyped value a null array of the XML type, and gives the row, or null for a structure. A type
// that is not in the table is taken for a structure.
const XsdType* AdoptArrayType(const ReadContext& context) {
    const XsdType* type = LookupXsdType(context.scope, context.xmlType);
    HostValueType itemType = type != nullptr ? type->hostType : HostValueType::Object;
    // There are no arrays of nothing: the items of a timeInstant array are datetimes.
    if (itemType == HostValueType::None) itemType = HostValueType::DateTime;
    context.value = {.isNull = true, .isObject = type == nullptr, .isArray = true, .type = itemType};
    return type;
}

}  // namespace

void SerializeValue(ArrayStyle style, const WriteContext& context) {
    const CallScope& scope = context.scope;
    const XsdType* type = CheckValue(scope, style, context.xmlType, context.value);
    if (type == nullptr) return HandlersOf(style).writeStruct(context);

    SetCurrentTypeNamespace(
        GetNamespaceForPrefix(scope.session, scope.proxyObject, context.xmlType).value_or(u""));
    HandlersOf(style).writeSimple(*type, context);
}

void DeserializeValue(ArrayStyle style, const ReadContext& context) {
    const bool adoptsType = style != ArrayStyle::Scalar && context.value.type == HostValueType::Untyped;
    const XsdType* type = adoptsType ? AdoptArrayType(context)
                                     : CheckValue(context.scope, style, context.xmlType, context.value);
    if (type == nullptr) return HandlersOf(style).readStruct(context);
    HandlersOf(style).readSimple(*type, context);
}

}  // namespace vq::soap
