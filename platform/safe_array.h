// COM's one-dimensional array, indexed from 0, of variants, bytes or 32-bit integers. Both types have the
// layout of a SAFEARRAY*, so an interface slot takes a SafeArrayView where COM says SAFEARRAY*, and a
// SafeArray* where it says SAFEARRAY**. Include platform/variant.h to work with the elements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

#include "platform/var_type.h"

namespace vq::platform {

class Variant;
struct SafeArrayHeader;

// An array that somebody else owns, or null. A null array has no elements.
class SafeArrayView {
public:
    SafeArrayView() = default;

    explicit operator bool() const { return header_ != nullptr; }

    std::size_t Size() const;
    VarType ElementType() const;  // Empty for a null array
    // What the array's maker calls its first element. Here, indices always count from 0.
    std::int32_t LowerBound() const;

    // Each is empty when the elements are of another type.
    std::span<const Variant> Variants() const;
    std::span<const std::uint8_t> Bytes() const;
    std::span<const std::int32_t> Int32s() const;

    // Null when the index is out of range or the elements are not variants.
    const Variant* At(std::size_t index) const;

private:
    friend class SafeArray;
    friend class Variant;
    explicit SafeArrayView(SafeArrayHeader* header) : header_(header) {}

    SafeArrayHeader* header_ = nullptr;
};

// Owns an array and its elements, or is null. Whatever makes an array throws std::bad_alloc.
class SafeArray {
public:
    SafeArray() = default;
    explicit SafeArray(SafeArrayView source);  // a deep copy
    SafeArray(SafeArray&& other) noexcept : view_(std::exchange(other.view_, {})) {}
    SafeArray& operator=(SafeArray other) noexcept {
        std::swap(view_, other.view_);
        return *this;
    }
    ~SafeArray();

    // `size` empty variants, to be assigned through Variants().
    static SafeArray OfSize(std::size_t size);
    static SafeArray Of(std::initializer_list<Variant> elements);
    // Moves the elements out of the range.
    static SafeArray Take(std::span<Variant> elements);
    static SafeArray OfBytes(std::span<const std::uint8_t> bytes);
    static SafeArray OfInt32s(std::span<const std::int32_t> numbers);

    explicit operator bool() const { return static_cast<bool>(view_); }
    operator SafeArrayView() const { return view_; }
    SafeArrayView View() const { return view_; }

    std::size_t Size() const { return view_.Size(); }
    const Variant* At(std::size_t index) const { return view_.At(index); }
    std::span<const Variant> Variants() const;
    std::span<Variant> Variants();

private:
    friend class Variant;
    SafeArray(VarType element, std::size_t size);

    SafeArrayView view_;
};

}  // namespace vq::platform
