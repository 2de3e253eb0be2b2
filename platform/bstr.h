// COM's counted string. Both types have the layout of a BSTR, so an interface slot takes a BstrView where COM
// says BSTR, and a Bstr* where it says BSTR*.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace vq::platform {

// A BSTR that somebody else owns, or null.
class BstrView {
public:
    BstrView() = default;

    explicit operator bool() const { return chars_ != nullptr; }

    // Empty for a null string. Any other text is followed by a terminator.
    std::u16string_view Text() const;

private:
    friend class Bstr;
    friend class Variant;
    explicit BstrView(const char16_t* chars) : chars_(chars) {}

    const char16_t* chars_ = nullptr;
};

// Owns a BSTR, or is null. The constructors throw std::bad_alloc.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::u16string_view text);
    Bstr(Bstr&& other) noexcept : chars_(std::exchange(other.chars_, nullptr)) {}
    Bstr& operator=(Bstr other) noexcept {
        std::swap(chars_, other.chars_);
        return *this;
    }
    ~Bstr();

    // A string of `length` characters that the caller fills in through Data().
    static Bstr OfLength(std::size_t length);

    explicit operator bool() const { return chars_ != nullptr; }
    operator BstrView() const { return BstrView(chars_); }

    std::u16string_view Text() const { return BstrView(chars_).Text(); }
    char16_t* Data() { return chars_; }

private:
    friend class Variant;

    char16_t* chars_ = nullptr;
};

}  // namespace vq::platform
