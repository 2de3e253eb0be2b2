#include "platform/text.h"

namespace vq::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;

constexpr bool IsHighSurrogate(char32_t c) {
    return (c & ~0x3FFU) == kFirstHighSurrogate;
}
constexpr bool IsLowSurrogate(char32_t c) {
    return (c & ~0x3FFU) == kFirstLowSurrogate;
}
constexpr bool IsSurrogate(char32_t c) {
    return IsHighSurrogate(c) || IsLowSurrogate(c);
}

// Removes the first character of a non-empty text and answers it.
char32_t TakeUtf16(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(first)) return first;
    if (!IsHighSurrogate(first) || text.empty() || !IsLowSurrogate(text.front())) return kReplacement;
    const char32_t second = text.front();
    text.remove_prefix(1);
    return kFirstSupplementary + ((first - kFirstHighSurrogate) << 10) + (second - kFirstLowSurrogate);
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < kFirstSupplementary) {
        out += static_cast<char16_t>(c);
        return;
    }
    out += static_cast<char16_t>(kFirstHighSurrogate + ((c - kFirstSupplementary) >> 10));
    out += static_cast<char16_t>(kFirstLowSurrogate + (c & 0x3FF));
}

void AppendUtf8(std::string& out, char32_t c) {
    constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    const int trailing = (c >= 0x80) + (c >= 0x800) + (c >= kFirstSupplementary);
    out += static_cast<char>(kLeadBits[trailing] | c >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) out += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
}

template <typename Char>
std::size_t CopyInto(std::span<Char> buffer, std::basic_string_view<Char> text) {
    if (buffer.empty()) return 0;
    const std::size_t length = text.copy(buffer.data(), buffer.size() - 1);
    buffer[length] = 0;
    return length;
}

std::u16string Transformed(std::u16string_view text, char16_t (*transform)(char16_t)) {
    std::u16string out(text);
    std::ranges::transform(out, out.begin(), transform);
    return out;
}

}  // namespace

std::optional<char32_t> TakeUtf8Character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return std::nullopt;

    const int trailing = 1 + (lead >= 0xE0) + (lead >= 0xF0);
    char32_t c = lead & (0x3FU >> trailing);
    for (int i = 0; i < trailing; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
        c = c << 6 | (text.front() & 0x3FU);
        text.remove_prefix(1);
    }
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, kFirstSupplementary};
    if (c < kShortest[trailing] || c > kLastCodePoint || IsSurrogate(c)) return std::nullopt;
    return c;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) AppendUtf8(out, TakeUtf16(text));
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    while (!text.empty()) AppendUtf16(out, TakeUtf8Character(text).value_or(kReplacement));
    return out;
}

std::size_t CopyTruncated(std::span<char16_t> buffer, std::u16string_view text) {
    return CopyInto(buffer, text);
}

std::size_t CopyTruncated(std::span<char> buffer, std::string_view text) {
    return CopyInto(buffer, text);
}

std::u16string AsciiLowered(std::u16string_view text) {
    return Transformed(text, AsciiLower);
}

std::u16string AsciiUppered(std::u16string_view text) {
    return Transformed(text, AsciiUpper);
}

}  // namespace vq::platform
