#include "soapclient/text_conversion.h"

#include <algorithm>
#include <bit>

#include "platform/text.h"

namespace vq::soap {
namespace {

constexpr char32_t kFirstNonAscii = 0x80;
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// UTF-16 carries a character from kFirstPaired on in two halves.
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighHalf = 0xD800;
constexpr char32_t kLowHalf = 0xDC00;
constexpr int kBitsPerHalf = 10;
constexpr char32_t kHalfPayload = (1U << kBitsPerHalf) - 1;

// A UTF-8 form of n > 1 bytes opens with n one-bits and a zero; each byte after it is a continuation.
constexpr char32_t kContinuation = 0x80;
constexpr int kBitsPerContinuation = 6;
constexpr char32_t kContinuationPayload = (1U << kBitsPerContinuation) - 1;
constexpr char32_t kFirstOfLongerForm[] = {0x80, 0x800, 0x10000, 0x200000, 0x4000000};

constexpr bool IsHalf(char32_t unit, char32_t half) {
    return (unit & ~kHalfPayload) == half;
}

char32_t TakeCodePoint(std::u16string_view& text) {
    const bool paired = IsHalf(text[0], kHighHalf) && text.size() > 1 && IsHalf(text[1], kLowHalf);
    const char32_t codePoint =
        paired ? kFirstPaired + ((text[0] & kHalfPayload) << kBitsPerHalf) + (text[1] & kHalfPayload)
               : text[0];
    text.remove_prefix(paired ? 2 : 1);
    return codePoint;
}

// Names, namespaces and most values are ASCII, which needs neither a count nor an encoder.
template <class To, class From>
std::optional<To> CopiedIfAscii(From text) {
    if (!std::ranges::all_of(text, [](auto unit) { return static_cast<char32_t>(unit) < kFirstNonAscii; }))
        return std::nullopt;
    To copy(text.size(), typename To::value_type{});
    std::ranges::transform(text, copy.begin(),
                           [](auto unit) { return static_cast<typename To::value_type>(unit); });
    return copy;
}

}  // namespace

void Utf8EncodeCodePoint(char*& cursor, char32_t codePoint) {
    int continuations = 0;
    while (continuations < std::ssize(kFirstOfLongerForm) && codePoint >= kFirstOfLongerForm[continuations])
        ++continuations;

    const char32_t opening = continuations == 0 ? 0 : ~(0x7FU >> continuations);
    *cursor++ = static_cast<char>(opening | codePoint >> (continuations * kBitsPerContinuation));
    while (continuations-- > 0)
        *cursor++ = static_cast<char>(
            kContinuation | (codePoint >> (continuations * kBitsPerContinuation) & kContinuationPayload));
}

// Not the platform's decoder, which takes a surrogate half for ill-formed input: the runtime's texts must
// come back as they went, a lone half as itself and two halves in a row as a pair. The forms of five and six
// bytes that the encoder writes are read too.
bool Utf8DecodeCodePoint(char32_t& codePoint, std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    const auto ones = static_cast<std::size_t>(std::countl_one(first));
    text.remove_prefix(1);
    codePoint = first & (0x7FU >> ones);
    if (ones == 0) return true;

    if (ones == 1 || ones > kMaxUtf8FormLength || ones - 1 > text.size()) {
        codePoint = kReplacementCharacter;
        return false;
    }
    for (const char byte : text.substr(0, ones - 1))
        codePoint =
            codePoint << kBitsPerContinuation | (static_cast<unsigned char>(byte) & kContinuationPayload);
    text.remove_prefix(ones - 1);
    return true;
}

std::size_t WideToUtf8Bytes(std::u16string_view text, char* out) {
    std::size_t length = 0;
    char scratch[kMaxUtf8FormLength];
    while (!text.empty()) {
        char* const start = out != nullptr ? out + length : scratch;
        char* cursor = start;
        Utf8EncodeCodePoint(cursor, TakeCodePoint(text));
        length += static_cast<std::size_t>(cursor - start);
    }
    return length;
}

std::size_t Utf8ToWideUnits(std::string_view text, char16_t* out) {
    std::size_t length = 0;
    const auto put = [&](char32_t unit) {
        if (out != nullptr) out[length] = static_cast<char16_t>(unit);
        ++length;
    };
    while (!text.empty()) {
        char32_t codePoint = 0;
        Utf8DecodeCodePoint(codePoint, text);
        if (codePoint < kFirstPaired) {
            put(codePoint);
        } else if (codePoint > kLastCodePoint) {
            put(kReplacementCharacter);
        } else {
            put(kHighHalf | (codePoint - kFirstPaired) >> kBitsPerHalf);
            put(kLowHalf | (codePoint & kHalfPayload));
        }
    }
    return length;
}

std::string WideToUtf8String(std::u16string_view text) {
    if (std::optional<std::string> ascii = CopiedIfAscii<std::string>(text)) return std::move(*ascii);
    std::string utf8(WideToUtf8Bytes(text, nullptr), '\0');
    WideToUtf8Bytes(text, utf8.data());
    return utf8;
}

std::u16string Utf8ToWideString(std::string_view text) {
    if (std::optional<std::u16string> ascii = CopiedIfAscii<std::u16string>(text)) return std::move(*ascii);
    std::u16string wide(Utf8ToWideUnits(text, nullptr), u'\0');
    Utf8ToWideUnits(text, wide.data());
    return wide;
}

std::string WideToUtf8String(const char16_t* text) {
    return WideToUtf8String(platform::ViewOf(text));
}

std::u16string Utf8ToWideString(const char* text) {
    return Utf8ToWideString(platform::ViewOf(text));
}

std::optional<std::string> WideToUtf8(const char16_t* text) {
    if (text == nullptr) return std::nullopt;
    return WideToUtf8String(text);
}

std::optional<std::u16string> Utf8ToWide(const char* text) {
    if (text == nullptr) return std::nullopt;
    return Utf8ToWideString(text);
}

// The system replaces what it cannot convert, at times by a look-alike, so only the way back shows a loss.
std::optional<std::string> WideToAnsi(const char16_t* text) {
    if (text == nullptr) return std::nullopt;
    std::string ansi = platform::Utf16ToAnsi(text);
    if (platform::AnsiToUtf16(ansi) != text) return std::nullopt;
    return ansi;
}

std::optional<std::u16string> AnsiToWide(const char* text) {
    if (text == nullptr) return std::nullopt;
    std::u16string wide = platform::AnsiToUtf16(text);
    if (platform::Utf16ToAnsi(wide) != text) return std::nullopt;
    return wide;
}

}  // namespace vq::soap
