#include "standins/runtime/type.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"
#include "standins/runtime/instance.h"

namespace vq::standin {
namespace {

template <typename T>
constexpr bool kIsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <typename To>
std::optional<Value> ConvertNumber(const Value& value) {
    return std::visit(
        []<typename From>(const From& from) -> std::optional<Value> {
            if constexpr (kIsNumber<From> && std::is_floating_point_v<To>) {
                return static_cast<To>(from);
            } else if constexpr (kIsNumber<From> && kIsNumber<To> && std::is_integral_v<From>) {
                if (std::in_range<To>(from)) return static_cast<To>(from);
            }
            return std::nullopt;
        },
        value.Variant());
}

struct BuiltInType {
    std::string_view name;
    HostValueType code;
    char letter;
    Value (*initial)();
    std::optional<Value> (*convert)(const Value&);
};

template <typename T>
constexpr BuiltInType Row(std::string_view name, HostValueType code, char letter) {
    return {name, code, letter, [] { return Value(T{}); }, ConvertNumber<T>};
}

constexpr BuiltInType kBuiltInTypes[] = {
    Row<std::monostate>("any", HostValueType::Untyped, 'A'),
    Row<std::int16_t>("integer", HostValueType::Integer, 'I'),
    Row<std::int32_t>("long", HostValueType::Long, 'L'),
    Row<float>("real", HostValueType::Real, 'F'),
    Row<double>("double", HostValueType::Double, 'D'),
    Row<Decimal>("decimal", HostValueType::Decimal, 'M'),
    Row<std::u16string>("string", HostValueType::String, 'S'),
    Row<bool>("boolean", HostValueType::Boolean, 'B'),
    Row<std::uint16_t>("uint", HostValueType::UInt, 'N'),
    Row<std::uint32_t>("ulong", HostValueType::ULong, 'U'),
    Row<Blob>("blob", HostValueType::Blob, 'O'),
    Row<Date>("date", HostValueType::Date, 'Y'),
    Row<Time>("time", HostValueType::Time, 'T'),
    Row<DateTime>("datetime", HostValueType::DateTime, 'W'),
    Row<std::int64_t>("longlong", HostValueType::LongLong, 'K'),
    Row<std::uint8_t>("byte", HostValueType::Byte, 'E'),
    Row<std::monostate>(kRootClassName, HostValueType::Object, 'C'),
};

// Codes that no variable can have count as untyped.
const BuiltInType& BuiltIn(HostValueType code) {
    const auto* found = std::find_if(std::begin(kBuiltInTypes), std::end(kBuiltInTypes),
                                     [code](const BuiltInType& type) { return type.code == code; });
    return found != std::end(kBuiltInTypes) ? *found : kBuiltInTypes[0];
}

}  // namespace

Type Type::Named(std::string_view name) {
    Type type{HostValueType::Object, Lowered(name), false, std::nullopt};
    for (const BuiltInType& builtIn : kBuiltInTypes)
        if (builtIn.name == type.name) type.code = builtIn.code;
    return type;
}

std::optional<Value> Type::TryConvert(Value value) const {
    if (value.IsNull() || (code == HostValueType::Untyped && !isArray)) return value;

    const auto* array = value.TryAs<Array>();
    if (isArray != (array != nullptr)) return std::nullopt;
    if (isArray && array->Data().itemType.name != name) return std::nullopt;
    if (value.Type() != code) return BuiltIn(code).convert(value);

    const auto* object = value.TryAs<Object>();
    if (object != nullptr && !object->Data().scriptClass->IsA(name)) return std::nullopt;
    return value;
}

Value Type::Convert(const Value& value) const {
    std::optional<Value> converted = TryConvert(value);
    if (!converted) throw ScriptError(value.Describe() + " is no " + name + (isArray ? "[]" : ""));
    return std::move(*converted);
}

Value Type::InitialValue() const {
    Value item = BuiltIn(code).initial();
    if (!isArray) return item;
    return bound ? Array::Bounded(name, std::vector<Value>(*bound, item)) : Array(name, {});
}

std::string Lowered(std::string_view name) {
    return platform::Utf16ToUtf8(platform::AsciiLowered(platform::Utf8ToUtf16(name)));
}

std::string_view TypeName(HostValueType code) {
    return BuiltIn(code).name;
}

char SignatureLetter(HostValueType code) {
    return BuiltIn(code).letter;
}

}  // namespace vq::standin
