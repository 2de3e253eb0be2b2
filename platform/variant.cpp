#include "platform/variant.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/automation_system.h"

namespace vq::platform {
namespace {

template <typename T>
bool SameElements(std::span<T> a, std::span<T> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool SameArray(SafeArrayView a, SafeArrayView b) {
    return a.ElementType() == b.ElementType() && SameElements(a.Variants(), b.Variants()) &&
           SameElements(a.Bytes(), b.Bytes()) && SameElements(a.Int32s(), b.Int32s());
}

}  // namespace

Variant::Variant(SafeArray array)
    : type_(array ? ArrayOf(array.view_.ElementType()) : VarType::VariantArray) {
    value_.array = std::exchange(array.view_.header_, nullptr);
}

Variant::Variant(const Variant& other) {
    if (other.IsText()) {
        *this = other.Text();
    } else if (other.IsArray()) {
        *this = SafeArray(other.Array());
    } else {
        decimalHead_ = other.decimalHead_;
        value_ = other.value_;
        if (other.IsObject() && value_.object) value_.object->AddRef();
    }
    type_ = other.type_;
}

Variant Variant::Null() {
    Variant result;
    result.type_ = VarType::Null;
    return result;
}

Variant Variant::Int(std::int32_t value) {
    Variant result(value);
    result.type_ = VarType::Int;
    return result;
}

Variant Variant::Object(Unknown* object) {
    Variant result;
    result.type_ = VarType::Unknown;
    result.value_.object = object;
    if (object) object->AddRef();
    return result;
}

Unknown* Variant::DetachObject() {
    if (!IsObject()) return nullptr;
    type_ = VarType::Empty;
    return value_.object;
}

void Variant::Clear() noexcept {
    if (IsText() && value_.text) automation::FreeString(value_.text);
    if (IsArray() && value_.array) automation::DestroyArray(value_.array);
    if (IsObject() && value_.object) value_.object->Release();
    type_ = VarType::Empty;
}

std::optional<Variant> Variant::Converted(VarType type) const {
    if (type_ == VarType::Null || IsArray() || IsObject()) return std::nullopt;
    return automation::ChangeType(*this, type);
}

std::optional<std::int64_t> Variant::ToInt64() const {
    switch (type_) {
    case VarType::Empty: return 0;
    case VarType::UInt8: return value_.uint8;
    case VarType::Bool:
    case VarType::Int16: return value_.int16;
    case VarType::UInt16: return value_.uint16;
    case VarType::Int:
    case VarType::Int32: return value_.int32;
    case VarType::UInt32: return value_.uint32;
    case VarType::Int64: return value_.int64;
    case VarType::UInt64:
        if (!std::in_range<std::int64_t>(value_.uint64)) return std::nullopt;
        return static_cast<std::int64_t>(value_.uint64);
    default: break;
    }
    const std::optional<Variant> number = Converted(VarType::Int64);
    return number ? std::optional(number->value_.int64) : std::nullopt;
}

std::optional<std::uint64_t> Variant::ToUInt64() const {
    if (type_ == VarType::UInt64) return value_.uint64;
    if (const std::optional<std::int64_t> number = ToInt64()) {
        return *number < 0 ? std::nullopt : std::optional(static_cast<std::uint64_t>(*number));
    }
    const std::optional<Variant> number = Converted(VarType::UInt64);
    return number ? std::optional(number->value_.uint64) : std::nullopt;
}

std::optional<double> Variant::ToDouble() const {
    if (type_ == VarType::Double) return value_.real64;
    if (type_ == VarType::Float) return value_.real32;
    const std::optional<Variant> number = Converted(VarType::Double);
    return number ? std::optional(number->value_.real64) : std::nullopt;
}

std::optional<float> Variant::ToFloat() const {
    const std::optional<double> number = ToDouble();
    if (!number) return std::nullopt;
    if (std::isfinite(*number) && std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*number);
}

std::optional<bool> Variant::ToBool() const {
    if (type_ == VarType::Bool) return value_.int16 != 0;
    const std::optional<Variant> truth = Converted(VarType::Bool);
    return truth ? std::optional(truth->value_.int16 != 0) : std::nullopt;
}

std::optional<std::u16string> Variant::ToText() const {
    if (IsText()) return std::u16string(Text());
    const std::optional<Variant> text = Converted(VarType::Bstr);
    return text ? std::optional(std::u16string(text->Text())) : std::nullopt;
}

bool Variant::operator==(const Variant& other) const {
    if (type_ != other.type_) return false;
    if (IsAbsent()) return true;
    if (IsText()) return Text() == other.Text();
    if (IsArray()) return SameArray(Array(), other.Array());
    if (IsObject()) return value_.object == other.value_.object;
    if (type_ == VarType::UInt64) return value_.uint64 == other.value_.uint64;
    if (type_ == VarType::Float || type_ == VarType::Double) return ToDouble() == other.ToDouble();
    return ToInt64() == other.ToInt64();
}

}  // namespace vq::platform
