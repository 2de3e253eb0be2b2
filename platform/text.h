// Text in its three encodings, and the small operations that the standard library lacks for UTF-16.
#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vq::platform {

// Ill-formed input, a lone surrogate included, becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

// Removes the first character of a non-empty UTF-8 text and answers it. Ill-formed input, an encoded
// surrogate included, answers none; at least its first byte is removed.
std::optional<char32_t> TakeUtf8Character(std::string_view& text);

// The system's multibyte encoding: the ANSI code page on Windows, UTF-8 on POSIX.
std::string Utf16ToAnsi(std::u16string_view text);
std::u16string AnsiToUtf16(std::string_view text);

// A terminated text that may be null, which reads as empty.
constexpr std::u16string_view ViewOf(const char16_t* text) {
    return text ? text : u"";
}
constexpr std::string_view ViewOf(const char* text) {
    return text ? text : "";
}

// Copies as much of `text` as fits before a terminator, and answers how much that was.
std::size_t CopyTruncated(std::span<char16_t> buffer, std::u16string_view text);
std::size_t CopyTruncated(std::span<char> buffer, std::string_view text);

std::u16string NumberText(std::integral auto number) {
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

constexpr bool IsAsciiDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool IsAsciiSpace(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Case, for the letters A to Z only.
constexpr char16_t AsciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}
constexpr char16_t AsciiUpper(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}
std::u16string AsciiLowered(std::u16string_view text);
std::u16string AsciiUppered(std::u16string_view text);

constexpr bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}
constexpr bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
    return EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Without the ASCII white space at both ends.
constexpr std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace vq::platform
