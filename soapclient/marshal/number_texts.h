// The texts of booleans and numbers. XsdType says what ToText and FromText promise.
#pragma once

#include <string>
#include <string_view>

#include "soapclient/host_value_snapshot.h"
#include "soapclient/marshal/number_ranges.h"

namespace vq::soap {

struct BooleanText {
    static std::string ToText(HostSession& session, const HostValueSnapshot& snapshot);
    static void FromText(HostSession& session, std::string_view text, HostValueSnapshot& snapshot);
};

bool IsIntegerType(HostValueType type);

// The snapshot may be of any integer type that can hold the whole range.
std::string IntegerToText(const NumberRange& range, const HostValueSnapshot& snapshot);
void IntegerFromText(const NumberRange& range, std::string_view text, HostValueSnapshot& snapshot);

template <const NumberRange& kRange>
struct IntegerText {
    static std::string ToText(HostSession& /*session*/, const HostValueSnapshot& snapshot) {
        return IntegerToText(kRange, snapshot);
    }
    static void FromText(HostSession& /*session*/, std::string_view text, HostValueSnapshot& snapshot) {
        IntegerFromText(kRange, text, snapshot);
    }
};

struct FloatText {
    static std::string ToText(HostSession& session, const HostValueSnapshot& snapshot);
    static void FromText(HostSession& session, std::string_view text, HostValueSnapshot& snapshot);
};

struct DoubleText {
    static std::string ToText(HostSession& session, const HostValueSnapshot& snapshot);
    static void FromText(HostSession& session, std::string_view text, HostValueSnapshot& snapshot);
};

struct DecimalText {
    static std::string ToText(HostSession& session, const HostValueSnapshot& snapshot);
    static void FromText(HostSession& session, std::string_view text, HostValueSnapshot& snapshot);
};

}  // namespace vq::soap
