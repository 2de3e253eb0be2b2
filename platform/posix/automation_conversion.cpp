// Conversions between variant types, with the results that Windows gives in an English locale.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/automation_system.h"
#include "platform/text.h"

namespace vq::platform::automation {
namespace {

// Holds every 64-bit integer and every double exactly.
using Number = long double;
static_assert(std::numeric_limits<Number>::digits >= 64);

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

bool IsReal(const Variant& value) {
    return value.Type() == VarType::Float || value.Type() == VarType::Double;
}

template <typename T>
std::optional<T> Parse(std::u16string_view text) {
    const std::string narrow = Utf16ToUtf8(Trimmed(text));
    const char* first = narrow.data() + (narrow.starts_with('+') ? 1 : 0);
    const char* last = narrow.data() + narrow.size();
    T number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<Number> ToNumber(const Variant& value) {
    if (value.IsText()) return Parse<Number>(value.Text());
    if (IsReal(value)) return value.To<double>();
    if (value.Type() == VarType::UInt64) return value.To<std::uint64_t>();
    return value.To<std::int64_t>();
}

template <typename Integer>
std::optional<Variant> ToInteger(const Variant& value) {
    const std::optional<Number> number = ToNumber(value);
    if (!number) return std::nullopt;
    const Number rounded = std::nearbyint(*number);
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(rounded) || rounded < Limits::min() || rounded > Limits::max()) return std::nullopt;
    return static_cast<Integer>(rounded);
}

std::optional<Variant> ToDouble(const Variant& value) {
    // A text goes straight to a double: by way of a Number it would be rounded twice.
    if (value.IsText()) return Parse<double>(value.Text());
    return static_cast<double>(ToNumber(value).value_or(0));
}

std::optional<Variant> ToBool(const Variant& value) {
    if (EqualsIgnoringCase(value.Text(), u"true")) return true;
    if (EqualsIgnoringCase(value.Text(), u"false")) return false;
    const std::optional<Number> number = ToNumber(value);
    if (!number) return std::nullopt;
    return *number != 0;
}

Variant ToText(const Variant& value) {
    if (value.IsEmpty()) return u"";
    const int digits = value.Type() == VarType::Float    ? kFloatDigits
                       : value.Type() == VarType::Double ? kDoubleDigits
                                                         : std::numeric_limits<std::uint64_t>::digits10 + 1;
    char text[32];
    char* end =
        std::to_chars(text, std::end(text), ToNumber(value).value_or(0), std::chars_format::general, digits)
            .ptr;
    std::replace(text, end, 'e', 'E');
    return std::u16string(text, end);
}

}  // namespace

std::optional<Variant> ChangeType(const Variant& value, VarType type) {
    if (value.Type() == type) return value;
    switch (type) {
    case VarType::Int64: return ToInteger<std::int64_t>(value);
    case VarType::UInt64: return ToInteger<std::uint64_t>(value);
    case VarType::Double: return ToDouble(value);
    case VarType::Bool: return ToBool(value);
    case VarType::Bstr: return ToText(value);
    default: return std::nullopt;
    }
}

}  // namespace vq::platform::automation
