/*
 * Writes doubles as XML texts and reads them back, using to_chars and from_chars because they
 * ignore the locale. ParseXsdDouble tries the text as it stands, then once more with the user's
 * decimal separator turned into a point. ReadDouble returns an outcome instead of throwing, so the
 * first failure can be dropped and only the second is reported.
 */
#include "soapclient/marshal/xsd_double.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/user_locale.h"
#include "soapclient/marshal/replace_all.h"
#include "soapclient/marshal/text_cursor.h"
#include "soapclient/text_conversion.h"
#include "soaplib/exception.h"

namespace vq::soap {
namespace {

enum class Outcome { Read, Malformed, Overflow, Underflow };

// Tells the two ends of the range apart, which from_chars does not. `number` has neither sign nor "0x".
bool IsBelowOne(std::string_view number, bool isHex) {
    const std::size_t mark = std::min(number.find_first_of(isHex ? "pP" : "eE"), number.size());
    const std::string_view digits = number.substr(0, mark);
    const auto point = static_cast<long long>(std::min(digits.find('.'), digits.size()));
    const auto firstSignificant = static_cast<long long>(digits.find_first_not_of("0."));
    const long long exponent =
        mark == number.size() ? 0 : std::strtoll(std::string(number.substr(mark + 1)).c_str(), nullptr, 10);
    // A hexadecimal number has a binary exponent.
    const int exponentPerDigit = isHex ? 4 : 1;
    // Compares the exponent with the place of the first nonzero digit. "0.001e-400" gives -400 < 4
    // - 1, an underflow; "1e400" gives 400 < 0 - 1, which is false, so an overflow. Only numbers
    // outside the range of a double get here, so the answer need not be exact near one.
    return exponent < (firstSignificant - point) * exponentPerDigit;
}

// `value` counts only when the outcome is Read: "1.5x" stores 1.5 before it is found malformed.
Outcome ReadDouble(std::string_view text, double& value) {
    TextCursor cursor(text);
    cursor.SkipWhiteSpace();
    const bool negative = cursor.TakeSign();
    std::string_view number = cursor.Rest();
    const bool isHex = number.starts_with("0x") || number.starts_with("0X");
    // from_chars takes no "0x" in front of hexadecimal digits.
    if (isHex) number.remove_prefix(2);
    // from_chars would accept a minus of its own, and so let "--5" or "0x-5" through.
    if (number.starts_with('-')) return Outcome::Malformed;

    const char* const end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value,
                                               isHex ? std::chars_format::hex : std::chars_format::general);
    // Only white space may follow the number. This comes before the range check, so "1e999x" is
    // malformed rather than an overflow.
    if (error == std::errc::invalid_argument || !TextCursor({stop, end}).Finish()) return Outcome::Malformed;
    if (error == std::errc::result_out_of_range)
        return IsBelowOne(number, isHex) ? Outcome::Underflow : Outcome::Overflow;
    if (negative) value = -value;
    return Outcome::Read;
}

}  // namespace

std::string FormatXsdDouble(double value, int significantDigits) {
    // to_chars would spell these "nan" and "inf", which are not the XML Schema forms.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    std::array<char, 32> buffer{};
    char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, significantDigits)
                          .ptr;
    // The general format drops trailing zeros and uses an exponent for large values: 1500000 with
    // 6 digits becomes "1.5E+06".
    std::replace(buffer.data(), end, 'e', 'E');
    return {buffer.data(), end};
}

double ParseXsdDouble(std::string_view text) {
    double value = 0;
    if (ReadDouble(text, value) == Outcome::Read) return value;

    // Asking for the locale is slow, so only the texts that need it do.
    const std::string userPoint = WideToUtf8String(platform::UserDecimalPoint().value_or(u"."));
    // Where the user's separator is a comma, "1,5" is malformed at first and is read here as 1.5.
    const Outcome outcome = ReadDouble(ReplaceAll(text, userPoint, "."), value);
    if (outcome == Outcome::Read) return value;

    // The message shows the number with the user's own separator.
    const std::string shown = ReplaceAll(text, ".", userPoint);
    if (outcome == Outcome::Malformed)
        throw soaplib::SOAPException::Format("Could not convert string to floating point: '%s'",
                                             shown.c_str());
    throw soaplib::SOAPException::Format("Double floating-point %s: %s",
                                         outcome == Outcome::Underflow ? "underflow" : "overflow",
                                         shown.c_str());
}

}  // namespace vq::soap
