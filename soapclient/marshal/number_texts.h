// The texts of booleans and numbers. XsdType says what ToText and FromText promise.
#pragma once

#include <string>
#include <string_view>

#include "soapclient/host_value_snapshot.h"
#include "soapclient/marshal/number_ranges.h"

namespace vq::soap {

struct BooleanText {
    static std::string ToText(HostSession& session, const HostValueSnapshot& value);
    static void FromText(HostSession& session, std::string_view text, HostValueSnapshot& value);
};

bool IsIntegerType(HostValueType type);

// `value` may be of any integer type that can hold the whole range.
std::string IntegerToText(const NumberRange& range, const HostValueSnapshot& value);
void IntegerFromText(const NumberRange& range, std::string_view text, HostValueSnapshot& value);

template <const NumberRange& kRange>
struct IntegerText {
    static std::string ToText(HostSession& /*session*/, const HostValueSnapshot& value) {
        return IntegerToText(kRange, value);
    }
    static void FromText(HostSession& /*session*/, std::string_view text, HostValueSnapshot& value) {
        IntegerFromText(kRange, text, value);
    }
};

struct FloatText {
    static std::string ToText(HostSession& session, const HostValueSnapshot& value);
    static void FromText(HostSession& session, std::string_view text, HostValueSnapshot& value);
};

struct DoubleText {
    static std::string ToText(HostSession& session, const HostValueSnapshot& value);
    static void FromText(HostSession& session, std::string_view text, HostValueSnapshot& value);
};

struct DecimalText {
    static std::string ToText(HostSession& session, const HostValueSnapshot& value);
    static void FromText(HostSession& session, std::string_view text, HostValueSnapshot& value);
};

}  // namespace vq::soap
