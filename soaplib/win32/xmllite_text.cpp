#include "soaplib/win32/xmllite_text.h"

#include "platform/text.h"
#include "soaplib/characters.h"
#include "soaplib/encoding.h"
#include "soaplib/xml_parser.h"

namespace soaplib {
namespace {

// The mark stands for the "&" of a reference. Doubled, it stands for itself; before the filler, for nothing.
constexpr char kMark = '\x7F';
constexpr char kFiller = '~';
constexpr std::string_view kReferenceStart = "&#";
constexpr std::string_view kBeginning = R"(<?xml version="1.0"?>)";
constexpr std::string_view kEnding = "<?end of-document?>";
constexpr std::string_view kDelimiterParts = "]-?";  // Of "]]>", "-->" and "?>".
constexpr std::size_t kLongestRun = 1024;

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char16_t kFirstHighSurrogate = 0xD800;
constexpr char16_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kSurrogatesOfAKind = 0x400;

std::string Utf8Of(char32_t character) {
    if (character < kFirstSupplementary)
        return vq::platform::Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(character)));
    const char32_t offset = character - kFirstSupplementary;
    return vq::platform::Utf16ToUtf8(
        std::u16string{static_cast<char16_t>(kFirstHighSurrogate + offset / kSurrogatesOfAKind),
                       static_cast<char16_t>(kFirstLowSurrogate + offset % kSurrogatesOfAKind)});
}

// Consumes "#13;" or "#xD;".
std::optional<char32_t> TakeReference(std::string_view& text) {
    const std::size_t end = text.find(';');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view number = text.substr(1, end - 1);
    text.remove_prefix(end + 1);
    const auto code = number.starts_with('x') ? ParseWhole<unsigned>(number.substr(1), kHexadecimalBase)
                                              : ParseWhole<unsigned>(number);
    return code && IsXmlCharacter(*code) ? code : std::nullopt;
}

}  // namespace

std::optional<std::string> Disguise(std::string_view document) {
    auto [encoding, rest] = ReadProlog(document);
    if (encoding && *encoding != "utf-8" && *encoding != "us-ascii") return std::nullopt;

    std::string disguised(kBeginning);
    disguised.reserve(kBeginning.size() + rest.size() + kEnding.size());
    unsigned long line = 1;
    for (std::size_t run = 0; !rest.empty();) {
        const std::size_t length = XmlCharacterLength(rest);
        if (length == 0) throw MalformedXmlError("invalid character", line);
        if (rest.front() == '\n') ++line;

        run = IsAscii(rest.front()) ? 0 : run + length;
        if (run > kLongestRun) {
            disguised += {kMark, kFiller};
            run = length;
        }
        if (rest.front() == kMark) disguised += kMark;
        if (rest.starts_with(kReferenceStart))
            disguised += kMark;
        else
            disguised += rest.substr(0, length);
        rest.remove_prefix(length);
    }
    disguised += kEnding;
    return disguised;
}

std::size_t SafeReadLength(std::string_view next) {
    if (const std::size_t tagEnd = next.rfind('>'); tagEnd != std::string_view::npos) return tagEnd + 1;
    for (std::size_t length = next.size(); length > 0; --length) {
        const char last = next[length - 1];
        if (IsAscii(last) && kDelimiterParts.find(last) == std::string_view::npos) return length;
    }
    return next.size();
}

bool Restore(std::string& text, bool isCdata) {
    if (text.find(kMark) == std::string::npos) return true;
    std::string restored;
    std::string_view rest = text;
    for (std::size_t at = 0; (at = rest.find(kMark)) != std::string_view::npos;) {
        restored += rest.substr(0, at);
        rest.remove_prefix(at + 1);
        if (rest.starts_with(kMark) || rest.starts_with(kFiller)) {
            if (rest.front() == kMark) restored += kMark;
            rest.remove_prefix(1);
        } else if (isCdata) {
            restored += '&';
        } else if (const auto character = TakeReference(rest)) {
            restored += Utf8Of(*character);
        } else {
            return false;
        }
    }
    text = restored.append(rest);
    return true;
}

}  // namespace soaplib
