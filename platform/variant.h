#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/bstr.h"
#include "platform/safe_array.h"
#include "platform/unknown.h"
#include "platform/var_type.h"

namespace vq::platform {

// Owns one value of any VarType, and has the layout of COM's VARIANT. The C++ type of the value chooses the
// tag. Copies are deep; whatever allocates throws std::bad_alloc.
class Variant {
public:
    Variant() = default;
    Variant(std::uint8_t value) : type_(VarType::UInt8) { value_.uint8 = value; }
    Variant(std::int16_t value) : type_(VarType::Int16) { value_.int16 = value; }
    Variant(std::uint16_t value) : type_(VarType::UInt16) { value_.uint16 = value; }
    Variant(std::int32_t value) : type_(VarType::Int32) { value_.int32 = value; }
    Variant(std::uint32_t value) : type_(VarType::UInt32) { value_.uint32 = value; }
    Variant(std::int64_t value) : type_(VarType::Int64) { value_.int64 = value; }
    Variant(std::uint64_t value) : type_(VarType::UInt64) { value_.uint64 = value; }
    Variant(float value) : type_(VarType::Float) { value_.real32 = value; }
    Variant(double value) : type_(VarType::Double) { value_.real64 = value; }
    // A template, so that no pointer turns into a boolean.
    Variant(std::same_as<bool> auto value) : type_(VarType::Bool) { value_.int16 = value ? -1 : 0; }
    template <typename Enum>
    requires std::is_enum_v<Enum> Variant(Enum value) : Variant(static_cast<std::int32_t>(value)) {}

    Variant(Bstr text) : type_(VarType::Bstr) { value_.text = std::exchange(text.chars_, nullptr); }
    Variant(std::u16string_view text) : Variant(Bstr(text)) {}
    Variant(const std::u16string& text) : Variant(Bstr(text)) {}
    Variant(const char16_t* text) : Variant(Bstr(text)) {}
    // A null array gives a VariantArray whose Array() is null.
    Variant(SafeArray array);

    static Variant Null();
    static Variant Int(std::int32_t value);
    // Adds a reference to the object.
    static Variant Object(Unknown* object);

    Variant(const Variant& other);
    Variant(Variant&& other) noexcept
        : type_(std::exchange(other.type_, VarType::Empty)),
          decimalHead_(other.decimalHead_),
          value_(other.value_) {}
    Variant& operator=(Variant other) noexcept {
        std::swap(type_, other.type_);
        std::swap(decimalHead_, other.decimalHead_);
        std::swap(value_, other.value_);
        return *this;
    }
    ~Variant() {
        if (OwnsResource()) Clear();
    }

    VarType Type() const { return type_; }
    bool IsEmpty() const { return type_ == VarType::Empty; }
    bool IsAbsent() const { return type_ == VarType::Empty || type_ == VarType::Null; }
    bool IsText() const { return type_ == VarType::Bstr; }
    bool IsArray() const { return IsArrayType(type_); }
    bool IsObject() const { return type_ == VarType::Unknown || type_ == VarType::Dispatch; }

    // Views of the value, without conversion: empty or null when it has another type.
    std::u16string_view Text() const { return IsText() ? BstrView(value_.text).Text() : u""; }
    SafeArrayView Array() const { return IsArray() ? SafeArrayView(value_.array) : SafeArrayView(); }

    // Hands the reference to the caller and becomes empty. Null, and no change, when there is no object.
    Unknown* DetachObject();

    // Converts as COM does, to bool, float, double or a fixed-width integer type: a text is read as a number,
    // a fraction is rounded (halves to even), true is -1 and Empty is 0. There is no result for Null, arrays,
    // objects, a text that is no number, and a number that T cannot hold.
    template <typename T>
    std::optional<T> To() const;

    // Likewise to a text. Empty gives the empty text, and a double has 15 significant digits.
    std::optional<std::u16string> ToText() const;

    // The same tag and the same value; arrays are compared element by element.
    bool operator==(const Variant& other) const;

private:
    union Value {
        void* record[2];  // the widest member of a VARIANT
        std::uint8_t uint8;
        std::int16_t int16;
        std::uint16_t uint16;
        std::int32_t int32;
        std::uint32_t uint32;
        std::int64_t int64;
        std::uint64_t uint64;
        float real32;
        double real64;
        char16_t* text;
        SafeArrayHeader* array;
        Unknown* object;
    };

    bool OwnsResource() const { return IsText() || IsArray() || IsObject(); }
    void Clear() noexcept;
    std::optional<Variant> Converted(VarType type) const;
    std::optional<std::int64_t> ToInt64() const;
    std::optional<std::uint64_t> ToUInt64() const;
    std::optional<double> ToDouble() const;
    std::optional<float> ToFloat() const;
    std::optional<bool> ToBool() const;

    VarType type_ = VarType::Empty;
    std::array<std::uint16_t, 3> decimalHead_ = {};  // a DECIMAL keeps its scale, sign and high bits here
    alignas(8) Value value_ = {};
};
static_assert(sizeof(Variant) == 8 + 2 * sizeof(void*));

template <typename T>
std::optional<T> Variant::To() const {
    if constexpr (std::same_as<T, bool>) {
        return ToBool();
    } else if constexpr (std::same_as<T, float>) {
        return ToFloat();
    } else if constexpr (std::same_as<T, double>) {
        return type_ == VarType::Double ? value_.real64 : ToDouble();
    } else if constexpr (std::same_as<T, std::uint64_t>) {
        return ToUInt64();
    } else {
        const std::optional<std::int64_t> number = type_ == VarType::Int32 ? value_.int32 : ToInt64();
        if (!number || !std::in_range<T>(*number)) return std::nullopt;
        return static_cast<T>(*number);
    }
}

}  // namespace vq::platform
