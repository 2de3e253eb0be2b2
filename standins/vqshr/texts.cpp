#include <algorithm>
#include <string>

#include "platform/text.h"
#include "sdk/db_request.h"
#include "sdk/shared_services.h"

namespace vq {
namespace {

using platform::ViewOf;

// Whether a cut just before this unit would split a character.
bool Continues(char unit) {
    static const bool ansiIsUtf8 = platform::Utf16ToAnsi(u"\u00E9") == "\xC3\xA9";
    return ansiIsUtf8 && (unit & 0xC0) == 0x80;
}
bool Continues(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

template <typename Char>
std::int32_t Deliver(Char* target, const std::basic_string<Char>& text, std::int32_t maximum) {
    std::size_t length = text.size();
    if (target) {
        length = std::min<std::size_t>(length, std::max(maximum, 0));
        while (length > 0 && Continues(text[length])) --length;
        target[text.copy(target, length)] = 0;
    }
    return static_cast<std::int32_t>(length);
}

}  // namespace

VQ_EXPORT char16_t* VQ_CALL HostPoolStrDup(HostPool* pool, const char16_t* text, std::uint32_t tag) {
    const std::size_t capacity = ViewOf(text).size() + 1;
    auto* copy = static_cast<char16_t*>(HostPoolAlloc(pool, capacity * sizeof(char16_t), tag));
    if (copy) platform::CopyTruncated({copy, capacity}, ViewOf(text));
    return copy;
}

VQ_EXPORT void VQ_CALL HostTrimSpaces(char16_t* text, TrimMode mode) {
    if (!text) return;
    std::u16string_view kept = text;
    while (kept.ends_with(u' ')) kept.remove_suffix(1);
    while (mode == TrimMode::BothEnds && kept.starts_with(u' ')) kept.remove_prefix(1);
    std::char_traits<char16_t>::move(text, kept.data(), kept.size());
    text[kept.size()] = 0;
}

VQ_EXPORT char16_t* VQ_CALL HostEscapeSqlLiteral(DbRequest* request, const char16_t* text, char16_t** out) {
    std::u16string escaped;
    for (const char16_t c : ViewOf(text)) escaped.append(c == u'\'' ? 2 : 1, c);
    return *out = HostPoolStrDup(request->pool, escaped.c_str(), request->ownerTag);
}

VQ_EXPORT std::int32_t VQ_CALL HostWideToMultiByte(char* target, const char16_t* text, std::int32_t maximum) {
    return Deliver(target, platform::Utf16ToAnsi(ViewOf(text)), maximum);
}

VQ_EXPORT std::int32_t VQ_CALL HostMultiByteToWide(char16_t* target, const char* text, std::int32_t maximum) {
    return Deliver(target, platform::AnsiToUtf16(ViewOf(text)), maximum);
}

}  // namespace vq
