/*
 * Turns a variant into one line of text that shows its type as well as its value, so that a failed
 * comparison tells int16(1) from 1. VariantText and ListText call each other, which lets arrays
 * nest to any depth.
 */
#include "tests/support/variant_text.h"

#include <ostream>

#include "platform/text.h"

namespace vq::test {
namespace {

using platform::Variant;
using platform::VarType;

template <typename Elements>
std::string ListText(const Elements& elements) {
    std::string text;
    // The separator goes before each element but the first: 1 and then 'a' give [1, 'a'].
    for (const auto& element : elements) text += (text.empty() ? "" : ", ") + VariantText(element);
    return "[" + text + "]";
}

std::string ArrayText(platform::SafeArrayView array) {
    if (!array) return "null";
    if (array.ElementType() == VarType::Int32) return ListText(array.Int32s());
    if (array.ElementType() == VarType::Variant) return ListText(array.Variants());
    // Any other element type is read as bytes, two digits each: 10 gives 0 and a. No bytes leave a
    // bare 0x.
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "0x";
    for (const std::uint8_t byte : array.Bytes()) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

}  // namespace

std::string VariantText(const Variant& value) {
    if (value.IsArray()) return ArrayText(value.Array());
    // A value that has no text becomes an empty one here, so the switch can still name its type.
    const std::string text = platform::Utf16ToUtf8(value.ToText().value_or(u""));
    switch (value.Type()) {
    case VarType::Empty: return "empty";
    case VarType::Null: return "null";
    case VarType::Bstr: return "'" + text + "'";
    // Any text but "0" counts as true.
    case VarType::Bool: return text == "0" ? "false" : "true";
    case VarType::Int32: return text;
    case VarType::Int: return "int(" + text + ")";
    case VarType::UInt8: return "uint8(" + text + ")";
    case VarType::Int16: return "int16(" + text + ")";
    case VarType::UInt16: return "uint16(" + text + ")";
    case VarType::UInt32: return "uint32(" + text + ")";
    case VarType::Int64: return "int64(" + text + ")";
    case VarType::UInt64: return "uint64(" + text + ")";
    case VarType::Float: return "float(" + text + ")";
    case VarType::Double: return "double(" + text + ")";
    default: return "object";
    }
}

}  // namespace vq::test

void vq::platform::PrintTo(const Variant& value, std::ostream* out) {
    *out << test::VariantText(value);
}
