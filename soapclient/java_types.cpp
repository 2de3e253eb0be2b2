#include "soapclient/java_types.h"

#include <algorithm>
#include <initializer_list>

namespace vq::soap {
namespace {

struct Primitive {
    std::u16string_view name;
    std::u16string_view signature;
};

constexpr Primitive kPrimitives[] = {
    {u"void", u""}, {u"boolean", u"Z"}, {u"byte", u"B"},  {u"char", u"C"},   {u"short", u"S"},
    {u"int", u"I"}, {u"long", u"J"},    {u"float", u"F"}, {u"double", u"D"},
};

const Primitive* FindPrimitive(std::u16string_view name) {
    const auto* found = std::ranges::find(kPrimitives, name, &Primitive::name);
    return found != std::end(kPrimitives) ? found : nullptr;
}

struct Counterparts {
    HostValueType hostType;
    JavaTypeKind javaKind;
};

// Read in either direction, where the first row that matches holds.
constexpr Counterparts kCounterparts[] = {
    {HostValueType::Integer, JavaTypeKind::Short},
    {HostValueType::Integer, JavaTypeKind::Byte},
    {HostValueType::UInt, JavaTypeKind::Short},
    {HostValueType::Long, JavaTypeKind::Int},
    {HostValueType::ULong, JavaTypeKind::Int},
    {HostValueType::LongLong, JavaTypeKind::Long},
    {HostValueType::Real, JavaTypeKind::Float},
    {HostValueType::Double, JavaTypeKind::Double},
    {HostValueType::Char, JavaTypeKind::Char},
    {HostValueType::Boolean, JavaTypeKind::Boolean},
    {HostValueType::String, JavaTypeKind::String},
    {HostValueType::DateTime, JavaTypeKind::Date},
    {HostValueType::Date, JavaTypeKind::Date},
    {HostValueType::Time, JavaTypeKind::Time},
    {HostValueType::None, JavaTypeKind::None},
    {HostValueType::None, JavaTypeKind::Object},  // no one host type can take every object
    {HostValueType::Untyped, JavaTypeKind::Object},
    {HostValueType::Blob, JavaTypeKind::Object},
};

}  // namespace

vqTypeMapping::vqTypeMapping() {
    const auto add = [this](HostValueType hostType, JavaTypeKind javaKind,
                            std::initializer_list<std::u16string_view> names) {
        for (const std::u16string_view name : names) mappings_[name] = {hostType, javaKind};
    };
    // clang-format off
    add(HostValueType::None, JavaTypeKind::Void, {
        u"void", u"java.lang.Void"});
    add(HostValueType::Integer, JavaTypeKind::Byte, {
        u"byte", u"java.lang.Byte", u"javax.xml.rpc.holders.ByteHolder", u"ByteHolder",
        u"javax.xml.rpc.holders.ByteWrapperHolder", u"ByteWrapperHolder",
        u"org.apache.axis.types.UnsignedByte", u"org.apache.axis.holders.UnsignedByteHolder"});
    add(HostValueType::Integer, JavaTypeKind::Short, {
        u"short", u"java.lang.Short", u"javax.xml.rpc.holders.ShortHolder", u"ShortHolder",
        u"javax.xml.rpc.holders.ShortWrapperHolder", u"ShortWrapperHolder",
        u"org.apache.axis.types.UnsignedShort", u"org.apache.axis.holders.UnsignedShortHolder"});
    add(HostValueType::Long, JavaTypeKind::Int, {
        u"int", u"java.lang.Integer", u"Integer", u"javax.xml.rpc.holders.IntHolder", u"IntHolder",
        u"javax.xml.rpc.holders.IntegerWrapperHolder", u"IntegerWrapperHolder",
        u"org.apache.axis.types.UnsignedInt", u"org.apache.axis.holders.UnsignedIntHolder"});
    add(HostValueType::LongLong, JavaTypeKind::Long, {
        u"long", u"java.lang.Long", u"java.math.BigInteger", u"BigInteger",
        u"javax.xml.rpc.holders.LongHolder", u"LongHolder", u"javax.xml.rpc.holders.LongWrapperHolder",
        u"LongWrapperHolder", u"javax.xml.rpc.holders.BigIntegerHolder", u"BigIntegerHolder",
        u"org.apache.axis.types.UnsignedLong", u"org.apache.axis.holders.UnsignedLongHolder"});
    add(HostValueType::Real, JavaTypeKind::Float, {
        u"float", u"java.lang.Float", u"javax.xml.rpc.holders.FloatHolder", u"FloatHolder",
        u"javax.xml.rpc.holders.FloatWrapperHolder", u"FloatWrapperHolder"});
    add(HostValueType::Double, JavaTypeKind::Double, {
        u"double", u"java.lang.Double", u"javax.xml.rpc.holders.DoubleHolder", u"DoubleHolder",
        u"javax.xml.rpc.holders.DoubleWrapperHolder", u"DoubleWrapperHolder"});
    add(HostValueType::Decimal, JavaTypeKind::Double, {
        u"java.math.BigDecimal", u"BigDecimal", u"javax.xml.rpc.holders.BigDecimalHolder",
        u"BigDecimalHolder"});
    add(HostValueType::Char, JavaTypeKind::Char, {
        u"char", u"java.lang.Character", u"Character"});
    add(HostValueType::Boolean, JavaTypeKind::Boolean, {
        u"boolean", u"java.lang.Boolean", u"javax.xml.rpc.holders.BooleanHolder", u"BooleanHolder",
        u"javax.xml.rpc.holders.BooleanWrapperHolder", u"BooleanWrapperHolder"});
    add(HostValueType::String, JavaTypeKind::String, {
        u"String", u"java.lang.String", u"StringBuffer", u"java.lang.StringBuffer",
        u"javax.xml.rpc.holders.StringHolder", u"StringHolder", u"javax.xml.rpc.holders.QNameHolder",
        u"QNameHolder", u"org.apache.axis.types.Day", u"org.apache.axis.holders.DayHolder",
        u"org.apache.axis.types.Duration", u"org.apache.axis.holders.DurationHolder",
        u"org.apache.axis.types.Entity", u"org.apache.axis.holders.EntityHolder",
        u"org.apache.axis.types.Entities", u"org.apache.axis.holders.EntitiesHolder",
        u"org.apache.axis.types.Id", u"org.apache.axis.holders.IdHolder", u"org.apache.axis.types.IDRef",
        u"org.apache.axis.holders.IDRefHolder", u"org.apache.axis.types.IDRefs",
        u"org.apache.axis.holders.IDRefsHolder", u"org.apache.axis.types.Month",
        u"org.apache.axis.holders.MonthHolder", u"org.apache.axis.types.MonthDay",
        u"org.apache.axis.holders.MonthDayHolder", u"org.apache.axis.types.Name",
        u"org.apache.axis.holders.NameHolder", u"org.apache.axis.types.NCName",
        u"org.apache.axis.holders.NCNameHolder", u"org.apache.axis.types.negativeInteger",
        u"org.apache.axis.holders.negativeIntegerHolder", u"org.apache.axis.types.NMToken",
        u"org.apache.axis.holders.NMTokenHolder", u"org.apache.axis.types.NMTokens",
        u"org.apache.axis.holders.NMTokensHolder", u"org.apache.axis.types.NonNegativeInteger",
        u"org.apache.axis.holders.NonNegativeIntegerHolder", u"org.apache.axis.types.NonPositiveInteger",
        u"org.apache.axis.holders.NonPositiveIntegerHolder", u"org.apache.axis.types.PositiveInteger",
        u"org.apache.axis.holders.PositiveIntegerHolder", u"org.apache.axis.types.NormalizedString",
        u"org.apache.axis.holders.NormalizedStringHolder", u"org.apache.axis.types.Notation",
        u"org.apache.axis.holders.NotationHolder", u"org.apache.axis.types.Token",
        u"org.apache.axis.holders.TokenHolder", u"org.apache.axis.types.URI",
        u"org.apache.axis.holders.URIHolder", u"org.apache.axis.types.Year",
        u"org.apache.axis.holders.YearHolder", u"org.apache.axis.types.YearMonth",
        u"org.apache.axis.holders.YearMonthHolder", u"org.apache.axis.types.Language",
        u"org.apache.axis.holders.LanguageRefHolder"});
    add(HostValueType::DateTime, JavaTypeKind::Date, {
        u"Date", u"java.lang.Date", u"java.sql.Date", u"java.sql.timestamp", u"org.apache.axis.types.Date",
        u"org.apache.axis.holders.DateHolder"});
    add(HostValueType::Time, JavaTypeKind::Time, {
        u"java.sql.Time", u"org.apache.axis.types.Time", u"org.apache.axis.holders.TimeHolder"});
    add(HostValueType::Blob, JavaTypeKind::Object, {
        u"javax.xml.rpc.holders.ByteArrayHolder", u"ByteArrayHolder", u"org.apache.axis.types.hexBinary",
        u"org.apache.axis.holders.hexBinaryHolder"});
    add(HostValueType::Untyped, JavaTypeKind::Object, {
        u"javax.xml.rpc.holders.ObjectHolder", u"ObjectHolder", u"javax.xml.rpc.holders.Object", u"Object",
        u"java.lang.Class", u"Class"});
    // clang-format on
}

vqTypeMapping::Mapping vqTypeMapping::Find(std::u16string_view typeName) const {
    const auto found = mappings_.find(typeName);
    return found != mappings_.end() ? found->second : Mapping();
}

JavaTypeKind HostTypeToJavaKind(HostValueType type) {
    const auto* found = std::ranges::find(kCounterparts, type, &Counterparts::hostType);
    return found != std::end(kCounterparts) ? found->javaKind : JavaTypeKind::None;
}

HostValueType JavaKindToHostType(JavaTypeKind kind) {
    const auto* found = std::ranges::find(kCounterparts, kind, &Counterparts::javaKind);
    return found != std::end(kCounterparts) ? found->hostType : HostValueType::None;
}

bool IsJavaPrimitiveName(std::u16string_view typeName) {
    return FindPrimitive(typeName) != nullptr;
}

std::u16string JniTypeSignature(std::u16string_view typeName) {
    if (const Primitive* primitive = FindPrimitive(typeName)) return std::u16string(primitive->signature);
    std::u16string signature = u"L" + std::u16string(typeName) + u";";
    std::ranges::replace(signature, u'.', u'/');
    return signature;
}

}  // namespace vq::soap
