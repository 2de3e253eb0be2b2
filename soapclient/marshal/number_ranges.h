// The ranges of the integer and decimal types.
#pragma once

#include "soapclient/marshal/xsd_decimal_number.h"

namespace vq::soap {

struct NumberRange {
    XsdDecimalNumber lowest;
    XsdDecimalNumber highest;
    // The message for a text that lies outside.
    const char* readError;
    // The message for a script value that lies outside; none when the script's type cannot hold one.
    const char* writeError = nullptr;

    bool Contains(const XsdDecimalNumber& number) const {
        return !number.IsLess(lowest) && !number.IsGreater(highest);
    }
};

// The script's widest integer has 64 bits and a sign, which bounds the XML types that reach further.
inline constexpr XsdDecimalNumber kLowestLongLong = WholeNumber("-9223372036854775808");
inline constexpr XsdDecimalNumber kHighestLongLong = WholeNumber("9223372036854775807");

inline constexpr NumberRange kUnsignedByteRange{
    WholeNumber("0"), WholeNumber("255"), "Value exceeds XML unsignedByte", "Value exceeds XML unsignedByte"};
inline constexpr NumberRange kByteRange{WholeNumber("-128"), WholeNumber("127"), "Value exceeds XML byte",
                                        "Value exceeds XML byte"};
inline constexpr NumberRange kShortRange{WholeNumber("-32768"), WholeNumber("32767"),
                                         "Value exceeds XML short"};
inline constexpr NumberRange kUnsignedShortRange{WholeNumber("0"), WholeNumber("65535"),
                                                 "Value exceeds XML unsignedShort"};
inline constexpr NumberRange kIntegerRange{
    kLowestLongLong, kHighestLongLong,
    "Can't handle XML integer which >9223372036854775807 or <-9223372036854775808"};
inline constexpr NumberRange kIntRange{WholeNumber("-2147483648"), WholeNumber("2147483647"),
                                       "Value exceeds XML int"};
inline constexpr NumberRange kUnsignedIntRange{WholeNumber("0"), WholeNumber("4294967295"),
                                               "Value exceeds XML unsigned int"};
inline constexpr NumberRange kLongRange{kLowestLongLong, kHighestLongLong, "Value exceeds XML long"};
inline constexpr NumberRange kUnsignedLongRange{WholeNumber("0"), kHighestLongLong,
                                                "Can't handle XML unsignedLong > 9223372036854775807",
                                                "XML unsigned long can't < 0"};
inline constexpr NumberRange kNonNegativeIntegerRange{
    WholeNumber("0"), kHighestLongLong,
    "Can't handle XML 'nonNegativeInteger' which >9223372036854775807 or <0",
    "Value exceeds the range of XML nonNegativeInteger (0 -- 9223372036854775807)"};
inline constexpr NumberRange kNegativeIntegerRange{
    kLowestLongLong, WholeNumber("-1"),
    "Can't handle XML 'negativeInteger' which <-9223372036854775808 or >=0",
    "Value exceeds the range of XML negativeInteger (-1 -- -9223372036854775808)"};
inline constexpr NumberRange kNonPositiveIntegerRange{
    kLowestLongLong, WholeNumber("0"),
    "Can't handle XML 'nonPositiveInteger' which <-9223372036854775808 or >0",
    "Value exceeds the range of XML nonPositiveInteger (0 -- -9223372036854775808)"};
inline constexpr NumberRange kPositiveIntegerRange{
    WholeNumber("1"), kHighestLongLong,
    "Can't handle XML 'positiveInteger' which >9223372036854775807 or <=0",
    "Value exceeds the range of XML positiveInteger (1 -- 9223372036854775807)"};
inline constexpr NumberRange kDecimalRange{
    WholeNumber("-999999999999999999999999999999"), WholeNumber("999999999999999999999999999999"),
    "Can't handle XML decimal >999999999999999999999999999999 or <-999999999999999999999999999999"};

}  // namespace vq::soap
