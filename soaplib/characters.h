#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace soaplib {

constexpr bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr bool IsAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

constexpr bool IsAsciiControl(char c) {
    return static_cast<unsigned char>(c) < ' ' || c == '\x7F';
}

// The Char production of XML 1.0.
constexpr bool IsXmlCharacter(char32_t c) {
    return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

inline constexpr int kHexadecimalBase = 16;

// Nothing unless the whole text is a number that fits.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text, int base = 10) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::string_view TrimXmlSpace(std::string_view text);
std::string AsciiLowered(std::string_view text);

// At most `count` characters from the start of a UTF-8 text, none of them cut.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

// The length in bytes of the character that a UTF-8 text begins with; 0 when that is no well-formed
// character, or one that no XML document may hold. The text is not empty.
std::size_t XmlCharacterLength(std::string_view text);

// Whether the text can be the local name of an element or attribute. Outside ASCII, every character
// that XML can carry is let through.
bool IsXmlName(std::string_view text);

}  // namespace soaplib
