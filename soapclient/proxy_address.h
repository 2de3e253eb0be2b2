// The address of an HTTP proxy: [scheme://]host[:port][/path].
//
// Both readers first put scheme and port back to "http" and "80", and give false for a scheme other than
// "http", "ftp" and "https". They differ only over addresses that are not well formed.
#pragma once

#include <string_view>

#include "soapclient/connection_settings.h"

namespace vq::soap {

inline constexpr std::u16string_view kDefaultProxyScheme = u"http";
inline constexpr std::u16string_view kDefaultProxyPort = u"80";

// For SetProxyServer. The ":" after the scheme may be missing, and the path is cut off before the port is
// looked for. A refused address leaves the previous host and path.
bool ReadProxyAddressArgument(ConnectionSettings& settings, std::u16string_view address);

// For the "address" option. The port is looked for first. A refused address leaves no host and no path.
bool ReadProxyAddressOption(ConnectionSettings& settings, std::u16string_view address);

}  // namespace vq::soap
