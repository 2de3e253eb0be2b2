/*
 * Converts between a decimal, kept as an integer with a scale, and its text. Parsing removes the
 * sign and exponent, folds the exponent into the scale and refuses what would need rounding.
 * Printing puts the point back by the scale alone, so zeros at the end of the fraction survive a
 * round trip.
 */
#include <bit>
#include <charconv>
#include <optional>
#include <string>

#include "platform/text.h"
#include "sdk/db_values.h"
#include "sdk/shared_services.h"

namespace vq {
namespace {

// The largest number of 18 digits fits 64 bits with room to spare, so std::stoull in Parse cannot
// overflow.
constexpr int kMaxDigits = 18;

// What a HostDecimal holds: the number is `digits` / 10^`scale`.
struct Decimal {
    // std::bit_cast maps these fields onto HostDecimal byte for byte, so their order and widths
    // must not change.
    std::uint64_t digits;
    std::int32_t scale;
    std::int32_t negative;
};

bool TakeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

// Removes a final "e-5" or the like, and answers its value.
std::optional<int> TakeExponent(std::string_view& text) {
    const std::size_t mark = text.find_first_of("eE");
    if (mark == text.npos) return 0;
    std::string_view digits = text.substr(mark + 1);
    text = text.substr(0, mark);
    const bool negative = TakeSign(digits);
    // Eight bits limit the exponent to 255, and with it the zeros that Parse may append.
    std::uint8_t size = 0;
    if (!AllDigits(digits) || std::from_chars(digits.begin(), digits.end(), size).ec != std::errc())
        return std::nullopt;
    return negative ? -size : size;
}

std::optional<Decimal> Parse(std::string_view text) {
    const bool negative = TakeSign(text);
    const std::optional<int> exponent = TakeExponent(text);
    const std::size_t point = std::min(text.find('.'), text.size());
    // Only the first point is removed, so a second one fails the digit check.
    std::string digits = std::string(text).erase(point, 1);
    if (!exponent || !AllDigits(digits)) return std::nullopt;

    // "12.5e-3" has the digits 125 and a scale of 1 + 3 = 4, which is 0.0125. "1.5e3" has a scale
    // of -2, so two zeros make it 1500 with scale 0.
    int scale = static_cast<int>(digits.size() - point) - *exponent;
    for (; scale < 0; ++scale) digits += '0';
    digits.erase(0, digits.find_first_not_of('0'));
    // Zero loses its sign but keeps its scale: "-0.00" becomes 0 with scale 2.
    if (digits.empty()) return Decimal{0, std::min(scale, kMaxDigits), false};

    // Zeros at the end of the fraction are kept as far as there is room.
    const auto fits = [&] { return std::ssize(digits) <= kMaxDigits && scale <= kMaxDigits; };
    for (; !fits() && scale > 0 && digits.ends_with('0'); --scale) digits.pop_back();
    if (!fits()) return std::nullopt;
    return Decimal{std::stoull(digits), scale, negative};
}

}  // namespace

VQ_EXPORT void VQ_CALL HostDecimalToText(char16_t* out, const HostDecimal* decimal) {
    const auto [digits, scale, negative] = std::bit_cast<Decimal>(*decimal);
    std::u16string text = platform::NumberText(digits);
    if (scale > 0) {
        // For 5 with scale 2, two zeros make "005", and the point then goes in to give "0.05".
        if (std::ssize(text) <= scale) text.insert(0, scale + 1 - text.size(), u'0');
        text.insert(text.size() - scale, 1, u'.');
    }
    platform::CopyTruncated({out, kDecimalTextCapacity}, negative ? u'-' + text : text);
}

VQ_EXPORT HostDecimal* VQ_CALL HostTextToDecimal(HostDecimal* out, const char16_t* text) {
    const std::optional<Decimal> decimal =
        Parse(platform::Utf16ToUtf8(platform::Trimmed(platform::ViewOf(text))));
    // On a malformed or too long number, `out` is left untouched.
    if (!decimal) return nullptr;
    *out = std::bit_cast<HostDecimal>(*decimal);
    return out;
}

}  // namespace vq
