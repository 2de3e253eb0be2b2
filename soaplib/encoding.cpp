#include "soaplib/encoding.h"

#include <algorithm>

#include "platform/text.h"
#include "soaplib/characters.h"

namespace soaplib {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kDeclarationEnd = "?>";
constexpr std::string_view kQuotes = "\"'";
constexpr std::string_view kLatin1 = "iso-8859-1";

std::optional<std::string> DeclaredEncoding(std::string_view declaration) {
    const std::size_t open = declaration.find_first_of(kQuotes, declaration.find("encoding"));
    if (open == std::string_view::npos) return std::nullopt;
    declaration.remove_prefix(open + 1);
    return AsciiLowered(declaration.substr(0, declaration.find_first_of(kQuotes)));
}

// Of a type such as: text/xml; charset="utf-8"
std::string CharsetOf(std::string_view contentType) {
    constexpr std::string_view kLabel = "charset=";
    const std::string lowered = AsciiLowered(contentType);
    const std::size_t label = lowered.find(kLabel);
    if (label == std::string::npos) return {};
    const std::size_t start =
        std::min(lowered.find_first_not_of(kQuotes, label + kLabel.size()), lowered.size());
    return lowered.substr(start, lowered.find_first_of("\"'; ", start) - start);
}

}  // namespace

XmlProlog ReadProlog(std::string_view document) {
    if (document.starts_with("\xFF\xFE") || document.starts_with("\xFE\xFF"))
        return {"utf-16", document.substr(2)};
    if (document.starts_with(kUtf8Mark)) {
        document.remove_prefix(kUtf8Mark.size());
        return {"utf-8", document.starts_with('<') ? ReadProlog(document).rest : document};
    }
    const std::size_t end =
        document.starts_with("<?xml") ? document.find(kDeclarationEnd) : std::string_view::npos;
    if (end == std::string_view::npos) return {std::nullopt, document};
    return {DeclaredEncoding(document.substr(0, end)), document.substr(end + kDeclarationEnd.size())};
}

void ConvertLatin1(std::string& document, std::string_view contentType) {
    const auto [encoding, rest] = ReadProlog(document);
    if ((encoding ? *encoding : CharsetOf(contentType)) != kLatin1) return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(rest.data());
    document = vq::platform::Utf16ToUtf8(std::u16string(bytes, bytes + rest.size()));
}

}  // namespace soaplib
