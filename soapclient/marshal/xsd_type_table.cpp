/*
 * Turns the qualified name of an XML Schema simple type into a table row: the host type it goes
 * with, the namespaces it is known in and the two functions that convert its text. The rows are
 * built at compile time from text classes, each supplying a ToText and a FromText. A lookup
 * matches the local name first and then the namespace that the prefix stands for. Resolving starts
 * with that lookup and turns to the type's declared base when there is no row or the row is for
 * another host type.
 */
#include "soapclient/marshal/xsd_type_table.h"

#include <algorithm>
#include <type_traits>

#include "soapclient/marshal/binary_texts.h"
#include "soapclient/marshal/date_time_texts.h"
#include "soapclient/marshal/number_texts.h"
#include "soapclient/marshal/string_texts.h"
#include "soapclient/proxy_metadata.h"
#include "soapclient/text_conversion.h"
#include "soaplib/exception.h"

namespace vq::soap {
namespace {

// Namespaces are compared as whole strings, so each is listed both with and without its final
// slash.
constexpr std::u16string_view kSchemaNamespaces[] = {
    u"http://www.w3.org/1999/XMLSchema/",         u"http://www.w3.org/1999/XMLSchema",
    u"http://www.w3.org/2001/XMLSchema/",         u"http://www.w3.org/2001/XMLSchema",
    u"http://schemas.xmlsoap.org/soap/encoding/", u"http://schemas.xmlsoap.org/soap/encoding",
};
// Taken by position: a namespace added to the list must go before the encoding pair, or this span
// would cover the wrong entries.
constexpr auto kEncodingNamespaces = std::span(kSchemaNamespaces).last(2);

// Also serves as a mark: Row sets carriesValue to false for this class and for whatever derives
// from it. Reading leaves the variable as it was.
struct NoText {
    static std::string ToText(HostSession& /*session*/, const HostValueSnapshot& /*value*/) { return {}; }
    static void FromText(HostSession& /*session*/, std::string_view /*text*/, HostValueSnapshot& /*value*/) {}
};

// A number that is not read is zero, but a datetime that is not read can only be null.
struct NoInstantText : NoText {
    // Hides the base's function, so Row takes this one and still inherits the empty ToText. The
    // null flag has to be set here because XsdValue::FromText leaves it alone for a type that
    // carries no value.
    static void FromText(HostSession& /*session*/, std::string_view /*text*/, HostValueSnapshot& value) {
        value.isNull = true;
    }
};

template <class Text>
constexpr XsdType Row(std::u16string_view name, HostValueType hostType,
                      std::span<const std::u16string_view> namespaces = kSchemaNamespaces) {
    // The conversions are static functions, so a row is a plain constant that holds their
    // addresses.
    return {name, hostType, namespaces, !std::is_base_of_v<NoText, Text>, Text::ToText, Text::FromText};
}

// The search stops at the first row with the local name and only then looks at the namespace, so a
// name may appear just once; a second row for it would never be reached. Callers get pointers into
// this table, which stay valid because it is static.
constexpr XsdType kXsdTypeTable[] = {
    Row<BooleanText>(u"boolean", HostValueType::Boolean),
    Row<IntegerText<kUnsignedByteRange>>(u"unsignedByte", HostValueType::Byte),
    Row<IntegerText<kByteRange>>(u"byte", HostValueType::Integer),
    Row<IntegerText<kShortRange>>(u"short", HostValueType::Integer),
    Row<IntegerText<kUnsignedShortRange>>(u"unsignedShort", HostValueType::UInt),
    Row<IntegerText<kIntegerRange>>(u"integer", HostValueType::LongLong),
    Row<IntegerText<kIntRange>>(u"int", HostValueType::Long),
    Row<IntegerText<kUnsignedIntRange>>(u"unsignedInt", HostValueType::ULong),
    Row<IntegerText<kLongRange>>(u"long", HostValueType::LongLong),
    Row<IntegerText<kUnsignedLongRange>>(u"unsignedLong", HostValueType::LongLong),
    Row<FloatText>(u"float", HostValueType::Real),
    Row<DoubleText>(u"double", HostValueType::Double),
    Row<DecimalText>(u"decimal", HostValueType::Decimal),
    Row<StringText<kPlainString>>(u"string", HostValueType::String),
    Row<DateText>(u"date", HostValueType::Date),
    Row<TimeText>(u"time", HostValueType::Time),
    Row<NoText>(u"duration", HostValueType::Double),
    Row<NoInstantText>(u"timeInstant", HostValueType::None),
    Row<DateTimeText>(u"dateTime", HostValueType::DateTime),
    Row<Base64Text>(u"base64", HostValueType::Blob, kEncodingNamespaces),
    Row<Base64Text>(u"base64Binary", HostValueType::Blob),
    Row<HexText>(u"hexBinary", HostValueType::Blob),
    Row<IntegerText<kNonNegativeIntegerRange>>(u"nonNegativeInteger", HostValueType::LongLong),
    Row<IntegerText<kNegativeIntegerRange>>(u"negativeInteger", HostValueType::LongLong),
    Row<IntegerText<kNonPositiveIntegerRange>>(u"nonPositiveInteger", HostValueType::LongLong),
    Row<IntegerText<kPositiveIntegerRange>>(u"positiveInteger", HostValueType::LongLong),
    Row<StringText<kYearString>>(u"gYear", HostValueType::String),
    Row<StringText<kYearString>>(u"gYearMonth", HostValueType::String),
    Row<StringText<kMonthString>>(u"gMonth", HostValueType::String),
    Row<StringText<kMonthDayString>>(u"gMonthDay", HostValueType::String),
    Row<StringText<kDayString>>(u"gDay", HostValueType::String),
    Row<StringText<kUriString>>(u"anyURI", HostValueType::String),
    Row<StringText<kPlainString>>(u"QName", HostValueType::String),
    Row<StringText<kPlainString>>(u"NOTATION", HostValueType::String),
    Row<StringText<kNormalizedString>>(u"normalizedString", HostValueType::String),
    Row<StringText<kTokenString>>(u"token", HostValueType::String),
    Row<StringText<kTokenString>>(u"language", HostValueType::String),
    Row<StringText<kTokenString>>(u"NMTOKEN", HostValueType::String),
    Row<StringText<kTokenString>>(u"NMTOKENS", HostValueType::String),
    Row<StringText<kTokenString>>(u"Name", HostValueType::String),
    Row<StringText<kTokenString>>(u"NCName", HostValueType::String),
    Row<StringText<kTokenString>>(u"ID", HostValueType::String),
    Row<StringText<kTokenString>>(u"IDREF", HostValueType::String),
    Row<StringText<kTokenString>>(u"IDREFS", HostValueType::String),
    Row<StringText<kTokenString>>(u"ENTITY", HostValueType::String),
    Row<StringText<kTokenString>>(u"ENTITIES", HostValueType::String),
};

// Scripts keep an unsignedByte in whichever of their integer types they like.
bool Accepts(const XsdType& type, HostValueType hostType) {
    // Other rows need the exact type: an Integer value may travel as unsignedByte, whose row says
    // Byte, but not as int, whose row says Long.
    return type.hostType == hostType || (type.hostType == HostValueType::Byte && IsIntegerType(hostType));
}

}  // namespace

const XsdType* LookupXsdType(const CallScope& scope, std::u16string_view xmlType) {
    const auto* type = std::ranges::find(kXsdTypeTable, GetLocalName(xmlType), &XsdType::name);
    if (type == std::end(kXsdTypeTable)) return nullptr;
    const auto nameSpace = GetNamespaceForPrefix(scope.session, scope.proxyObject, xmlType).value_or(u"");
    // A known name in the wrong namespace is no match: base64 is found in the encoding namespaces,
    // but with an XML Schema one the result is null.
    return std::ranges::find(type->namespaces, nameSpace) != type->namespaces.end() ? type : nullptr;
}

const XsdType& ResolveXsdType(const CallScope& scope, std::u16string_view xmlType, HostValueType hostType) {
    const XsdType* type = LookupXsdType(scope, xmlType);
    if (type != nullptr && Accepts(*type, hostType)) return *type;
    // Reached also when the type has a row of its own that does not accept the host type.
    const XsdType* base = LookupXsdType(scope, GetTypeBase(scope.session, scope.proxyObject, xmlType));
    // The base must have exactly the value's host type; the wider choice for unsignedByte holds
    // only for the type itself. The error names the type that was asked for, not its base.
    if (base == nullptr || base->hostType != hostType) ThrowCannotMap(xmlType);
    return *base;
}

void ThrowCannotMap(std::u16string_view xmlType) {
    throw soaplib::SOAPException("Can't map the XML data type: " + WideToUtf8String(xmlType));
}

}  // namespace vq::soap
