// The texts of the types that a script holds as strings. No text is checked against its type; a type can only
// have a normaliser for each direction. XsdType says what ToText and FromText promise.
#pragma once

#include <string>
#include <string_view>

#include "soapclient/host_value_snapshot.h"

namespace vq::soap {

using Normalizer = std::string (*)(std::string_view text);

// Frame the text in the dashes of the type, in place of those that it has at its ends.
std::string NormalizeGMonth(std::string_view text);
std::string NormalizeGMonthDay(std::string_view text);
std::string NormalizeGDay(std::string_view text);

// Between a space and "%20". No other character is touched.
std::string EncodeUriSpaces(std::string_view text);
std::string DecodeUriSpaces(std::string_view text);

// Turns each tab and line break into a space.
std::string ReplaceWhiteSpace(std::string_view text);
// Trims the text and turns each run of white space into a space. Nothing but white space gives one space.
std::string CollapseWhiteSpace(std::string_view text);

struct StringRules {
    Normalizer onWrite = nullptr;
    Normalizer onRead = nullptr;
    // The message when there is no memory for the script's string.
    const char* readError = "Internal Error with Velloq SoapClient";
};

inline constexpr StringRules kPlainString{.readError = "Can't convert UTF8 to UCS"};
inline constexpr StringRules kYearString{};
inline constexpr StringRules kMonthString{.onWrite = NormalizeGMonth};
inline constexpr StringRules kMonthDayString{.onWrite = NormalizeGMonthDay};
inline constexpr StringRules kDayString{.onWrite = NormalizeGDay};
inline constexpr StringRules kUriString{.onWrite = EncodeUriSpaces, .onRead = DecodeUriSpaces};
inline constexpr StringRules kNormalizedString{.onWrite = ReplaceWhiteSpace};
inline constexpr StringRules kTokenString{.onWrite = CollapseWhiteSpace};

std::string StringToText(const StringRules& rules, HostSession& session, HostString string);
HostString StringFromText(const StringRules& rules, HostSession& session, std::string_view text);

template <const StringRules& kRules>
struct StringText {
    static std::string ToText(HostSession& session, const HostValueSnapshot& snapshot) {
        return StringToText(kRules, session, SnapshotValue<HostString>(snapshot));
    }
    static void FromText(HostSession& session, std::string_view text, HostValueSnapshot& snapshot) {
        snapshot.value = StringFromText(kRules, session, text);
    }
};

}  // namespace vq::soap
