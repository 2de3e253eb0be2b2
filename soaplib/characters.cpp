#include "soaplib/characters.h"

#include <optional>

#include "platform/text.h"

namespace soaplib {
namespace {

constexpr bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

constexpr bool MayStartName(char c) {
    return vq::platform::IsAsciiLetter(c) || c == '_' || !IsAscii(c);
}

constexpr bool MayContinueName(char c) {
    return MayStartName(c) || vq::platform::IsAsciiDigit(c) || c == '-' || c == '.';
}

}  // namespace

std::string_view TrimXmlSpace(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string AsciiLowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = static_cast<char>(vq::platform::AsciiLower(static_cast<unsigned char>(c)));
    return lowered;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t end = 0; end < text.size(); ++end)
        if (!IsContinuation(text[end]) && count-- == 0) return text.substr(0, end);
    return text;
}

std::size_t XmlCharacterLength(std::string_view text) {
    std::string_view rest = text;
    const std::optional<char32_t> character = vq::platform::TakeUtf8Character(rest);
    return character && IsXmlCharacter(*character) ? text.size() - rest.size() : 0;
}

bool IsXmlName(std::string_view text) {
    if (text.empty() || !MayStartName(text.front())) return false;
    while (!text.empty()) {
        const std::size_t length = MayContinueName(text.front()) ? XmlCharacterLength(text) : 0;
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

}  // namespace soaplib
