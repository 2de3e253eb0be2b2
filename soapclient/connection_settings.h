#pragma once

#include <cstdint>
#include <string>

namespace vq::soap {

// What a script has told a soapconnection. Each proxy takes a copy when it is created.
struct ConnectionSettings {
    static constexpr std::int32_t kSpareUnset = -100;

    std::u16string userId;
    std::u16string password;
    std::int32_t timeout = 0;  // in seconds; 0 is none
    bool connectionCache = false;

    // The HTTP proxy, which is used when it has a host.
    std::u16string proxyUserId;
    std::u16string proxyPassword;
    std::u16string proxyScheme;
    std::u16string proxyHost;
    std::u16string proxyPort;
    std::u16string proxyPath;

    // Accepted and carried along, but without effect on a call.
    std::u16string authenticationMode;
    std::u16string domain;
    bool useWindowsAuthentication = false;
    std::u16string certificateFile;
    bool spareFlag1 = false;
    bool spareFlag2 = false;
    std::u16string spareList;
    std::int32_t spareCount = kSpareUnset;
    std::int32_t spareLimit = kSpareUnset;
    bool spareSwitch = true;
    bool spareMarker = false;

    bool operator==(const ConnectionSettings&) const = default;
};

}  // namespace vq::soap
