// The texts of a script's dates and times. XsdType says what ToText and FromText promise.
#pragma once

#include <string>
#include <string_view>

#include "soapclient/host_value_snapshot.h"

namespace vq::soap {

struct DateText {
    static std::string ToText(HostSession& session, const HostValueSnapshot& value);
    static void FromText(HostSession& session, std::string_view text, HostValueSnapshot& value);
};

struct TimeText {
    static std::string ToText(HostSession& session, const HostValueSnapshot& value);
    static void FromText(HostSession& session, std::string_view text, HostValueSnapshot& value);
};

struct DateTimeText {
    static std::string ToText(HostSession& session, const HostValueSnapshot& value);
    static void FromText(HostSession& session, std::string_view text, HostValueSnapshot& value);
};

}  // namespace vq::soap
