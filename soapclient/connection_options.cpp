#include "soapclient/connection_options.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "platform/text.h"
#include "soapclient/option_scanner.h"
#include "soapclient/proxy_address.h"
#include "soapclient/soap_log.h"
#include "soapclient/text_conversion.h"

namespace vq::soap {
namespace {

using platform::EqualsIgnoringCase;

template <std::u16string ConnectionSettings::*Field>
bool SetText(ConnectionSettings& settings, std::u16string_view value) {
    settings.*Field = value;
    return true;
}

bool OpenLog(ConnectionSettings& /*settings*/, std::u16string_view fileName) {
    OpenSoapLog(std::u16string(fileName).c_str());
    return true;
}

bool SetTimeout(ConnectionSettings& settings, std::u16string_view value) {
    const std::string digits = WideToUtf8String(value);
    return std::from_chars(digits.data(), digits.data() + digits.size(), settings.timeout).ec == std::errc();
}

bool SetConnectionCache(ConnectionSettings& settings, std::u16string_view word) {
    const bool on = EqualsIgnoringCase(word, u"true");
    if (!on && !EqualsIgnoringCase(word, u"false")) return false;
    settings.connectionCache = on;
    return true;
}

bool SetWindowsAuthentication(ConnectionSettings& settings, std::u16string_view word) {
    settings.useWindowsAuthentication = EqualsIgnoringCase(word, u"yes") || EqualsIgnoringCase(word, u"true");
    return true;
}

// A key has one row for each kind of value that it takes.
struct Option {
    std::u16string_view key;
    OptionValue kind;
    bool (*apply)(ConnectionSettings& settings, std::u16string_view value);
};

constexpr Option kConnectionOptions[] = {
    {u"soaplog", OptionValue::Quoted, OpenLog},
    {u"userid", OptionValue::Quoted, SetText<&ConnectionSettings::userId>},
    {u"password", OptionValue::Quoted, SetText<&ConnectionSettings::password>},
    {u"timeout", OptionValue::Digits, SetTimeout},
    {u"connectioncache", OptionValue::Word, SetConnectionCache},
    {u"authenticationmode", OptionValue::Quoted, SetText<&ConnectionSettings::authenticationMode>},
    {u"domain", OptionValue::Quoted, SetText<&ConnectionSettings::domain>},
    {u"usewindowsauthentication", OptionValue::Quoted, SetWindowsAuthentication},
    {u"usewindowsauthentication", OptionValue::Word, SetWindowsAuthentication},
    {u"certificatefile", OptionValue::Quoted, SetText<&ConnectionSettings::certificateFile>},
};

constexpr Option kProxyServerOptions[] = {
    {u"address", OptionValue::Quoted, ReadProxyAddressOption},
    {u"userid", OptionValue::Quoted, SetText<&ConnectionSettings::proxyUserId>},
    {u"password", OptionValue::Quoted, SetText<&ConnectionSettings::proxyPassword>},
};

ResultCode ParseOptions(std::span<const Option> options, ConnectionSettings& settings,
                        std::u16string_view text) {
    std::u16string name;
    std::u16string value;
    for (;;) {
        const OptionName scanned = ScanOptionName(text, name);
        if (scanned == OptionName::EndOfText) return ResultCode::Success;
        if (scanned == OptionName::Error) return ResultCode::BadArgument;

        const OptionValue kind = ScanOptionValue(text, value);
        const auto option = std::find_if(options.begin(), options.end(), [&](const Option& row) {
            return row.key == name && row.kind == kind;
        });
        if (option == options.end() || !option->apply(settings, value)) return ResultCode::BadArgument;
    }
}

}  // namespace

ResultCode ParseConnectionOptions(ConnectionSettings& settings, std::u16string_view text) {
    return ParseOptions(kConnectionOptions, settings, text);
}

ResultCode ParseProxyServerOptions(ConnectionSettings& settings, std::u16string_view text) {
    return ParseOptions(kProxyServerOptions, settings, text);
}

}  // namespace vq::soap
