#include "soapclient/proxy_address.h"

#include "soapclient/text_split.h"

namespace vq::soap {
namespace {

struct Scheme {
    std::u16string_view name;
    std::u16string_view defaultPort;
};

constexpr Scheme kSchemes[] = {{kDefaultProxyScheme, kDefaultProxyPort}, {u"ftp", u"21"}, {u"https", u"443"}};

bool SetScheme(ConnectionSettings& settings, std::u16string_view name) {
    for (const Scheme& scheme : kSchemes) {
        if (scheme.name != name) continue;
        settings.proxyScheme = scheme.name;
        settings.proxyPort = scheme.defaultPort;
        return true;
    }
    return false;
}

}  // namespace

bool ReadProxyAddressArgument(ConnectionSettings& settings, std::u16string_view address) {
    SetScheme(settings, kDefaultProxyScheme);
    const TextSplit scheme = SplitAt(address, u"//");
    if (scheme.found && !SetScheme(settings, SplitAt(scheme.before, u":").before)) return false;

    const TextSplit path = SplitAt(scheme.AfterOrWhole(), u"/");
    const TextSplit port = SplitAt(path.before, u":");
    settings.proxyHost = port.before;
    if (port.found) settings.proxyPort = port.after;
    settings.proxyPath = path.after;
    return true;
}

bool ReadProxyAddressOption(ConnectionSettings& settings, std::u16string_view address) {
    SetScheme(settings, kDefaultProxyScheme);
    settings.proxyHost.clear();
    settings.proxyPath.clear();
    if (const TextSplit scheme = SplitAt(address, u":"); scheme.after.starts_with(u"//")) {
        if (!SetScheme(settings, scheme.before)) return false;
        address = SplitAt(address, u"://").after;
    }

    const TextSplit port = SplitAt(address, u":");
    const TextSplit path = SplitAt(port.AfterOrWhole(), u"/");
    settings.proxyHost = port.found ? port.before : path.before;
    if (port.found) settings.proxyPort = path.before;
    settings.proxyPath = path.after;
    return true;
}

}  // namespace vq::soap
