#pragma once

#include <cstdint>
#include <string_view>

namespace vq::soap {

// A decimal number of any length, as a view of its text. It lets a range be checked before the number is
// converted, so that nothing can overflow.
struct XsdDecimalNumber {
    bool negative = false;
    // Without leading zeros.
    std::string_view integerDigits;
    // Without trailing zeros.
    std::string_view fractionDigits;

    // -1, 0 or 1. The sign always counts: -0 is less than 0.
    int Compare(const XsdDecimalNumber& other) const;
    bool IsLess(const XsdDecimalNumber& other) const { return Compare(other) < 0; }
    bool IsGreater(const XsdDecimalNumber& other) const { return Compare(other) > 0; }

    // The number must lie within the 64-bit range. Throws SOAPException when it has a fraction.
    std::int64_t ToInt64() const;
};

// Reads digits with an optional sign, fraction and surrounding white space; there is no exponent, and the
// integer digits may be left out only when there is no sign. Throws SOAPException for any other text.
XsdDecimalNumber ParseDecimalText(std::string_view text);

// A constant, from digits that have no leading zero and perhaps a "-".
constexpr XsdDecimalNumber WholeNumber(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    return {negative, text == "0" ? "" : text, ""};
}

}  // namespace vq::soap
