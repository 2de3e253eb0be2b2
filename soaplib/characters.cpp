#include "soaplib/characters.h"

#include "platform/text.h"

namespace soaplib {
namespace {

constexpr unsigned kContinuationBits = 6;
constexpr unsigned kContinuationMask = 0x3F;

// A UTF-8 sequence of several bytes: how its first byte looks, and the least character that needs it.
struct SequenceForm {
    std::size_t length;
    unsigned leadMask;
    unsigned leadPattern;
    char32_t least;
};

constexpr SequenceForm kSequenceForms[] = {
    {2, 0xE0, 0xC0, 0x80},
    {3, 0xF0, 0xE0, 0x800},
    {4, 0xF8, 0xF0, 0x10000},
};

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
    const auto lead = static_cast<unsigned char>(text.front());
    if (IsAscii(text.front())) return IsXmlCharacter(lead) ? 1 : 0;

    for (const SequenceForm& form : kSequenceForms) {
        if ((lead & form.leadMask) != form.leadPattern || text.size() < form.length) continue;
        char32_t character = lead & ~form.leadMask;
        for (const char next : text.substr(1, form.length - 1)) {
            if (!IsContinuation(next)) return 0;
            character =
                character << kContinuationBits | (static_cast<unsigned char>(next) & kContinuationMask);
        }
        return character >= form.least && IsXmlCharacter(character) ? form.length : 0;
    }
    return 0;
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
