/*
 * Splits a decimal text into a sign and two runs of digits, and compares such numbers without
 * converting them. ParseDecimalText strips the zeros that add nothing to the value, and the
 * comparison relies on that. The digits are views, so the parsed text must outlive the number.
 */
#include "soapclient/marshal/xsd_decimal_number.h"

#include <string>

#include "soapclient/marshal/text_cursor.h"
#include "soaplib/exception.h"

namespace vq::soap {
namespace {

int CompareMagnitudes(const XsdDecimalNumber& left, const XsdDecimalNumber& right) {
    // Without leading zeros, the number with more integer digits is the larger.
    if (left.integerDigits.size() != right.integerDigits.size())
        return left.integerDigits.size() < right.integerDigits.size() ? -1 : 1;
    int order = left.integerDigits.compare(right.integerDigits);
    // Fractions line up at the point, so text order is numeric order: "25" comes before "5", as
    // 0.25 is less than 0.5.
    if (order == 0) order = left.fractionDigits.compare(right.fractionDigits);
    if (order == 0) return 0;
    return order < 0 ? -1 : 1;
}

}  // namespace

int XsdDecimalNumber::Compare(const XsdDecimalNumber& other) const {
    if (negative != other.negative) return negative ? -1 : 1;
    // Of two negative numbers the one with the larger magnitude is less, hence the swap.
    return negative ? CompareMagnitudes(other, *this) : CompareMagnitudes(*this, other);
}

std::int64_t XsdDecimalNumber::ToInt64() const {
    if (!fractionDigits.empty()) throw soaplib::SOAPException("Not a integer");
    // Unsigned, because the magnitude of the smallest value has no signed form.
    std::uint64_t magnitude = 0;
    for (const char digit : integerDigits) magnitude = magnitude * 10 + static_cast<unsigned>(digit - '0');
    // Unsigned subtraction wraps, so a magnitude of 5 becomes 2^64 - 5, which the cast turns into
    // -5.
    return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

XsdDecimalNumber ParseDecimalText(std::string_view text) {
    XsdDecimalNumber number;
    TextCursor cursor(text);
    cursor.SkipWhiteSpace();
    // Looked at before the sign is taken, so ".5" is accepted and "-.5" is not.
    const bool startsWithPoint = cursor.Rest().starts_with('.');
    number.negative = cursor.TakeSign();
    number.integerDigits = cursor.TakeDigits();
    const bool hasPoint = cursor.Take('.');
    if (hasPoint) number.fractionDigits = cursor.TakeDigits();

    const bool startsWell = !number.integerDigits.empty() || startsWithPoint;
    const bool endsWell = !(hasPoint && number.fractionDigits.empty()) && cursor.Finish();
    if (!startsWell || !endsWell) throw soaplib::SOAPException("Invalid number format: " + std::string(text));

    while (number.integerDigits.starts_with('0')) number.integerDigits.remove_prefix(1);
    while (number.fractionDigits.ends_with('0')) number.fractionDigits.remove_suffix(1);
    return number;
}

}  // namespace vq::soap
