// The texts of a script's dates and times. XsdType says what ToText and FromText promise.
#pragma once

#include <string>
#include <string_view>

#include "soapclient/host_value_snapshot.h"

namespace vq::soap {

struct DateText {
    static std::string ToText(HostSession& session, const HostValueSnapshot& snapshot);
    static void FromText(HostSession& session, std::string_view text, HostValueSnapshot& snapshot);
};

struct TimeText {
    static std::string ToText(HostSession& session, const HostValueSnapshot& snapshot);
    static void FromText(HostSession& session, std::string_view text, HostValueSnapshot& snapshot);
};

struct DateTimeText {
    static std::string ToText(HostSession& session, const HostValueSnapshot& snapshot);
    static void FromText(HostSession& session, std::string_view text, HostValueSnapshot& snapshot);
};

}  // namespace vq::soap
