// The functions of soapconnection that change its settings. A wrong number of arguments or a null text gives
// BadArgument and changes nothing.
#pragma once

#include "soapclient/connection_settings.h"
#include "soapclient/native_object.h"

namespace vq::soap {

using ConnectionSetter = ResultCode(ConnectionSettings& settings, const MethodCall& call);

ConnectionSetter SetOptions;               // (options)
ConnectionSetter SetProxyServerOptions;    // (options)
ConnectionSetter SetSoapLogFile;           // (file name), for the whole process
ConnectionSetter SetTimeout;               // (seconds, not negative)
ConnectionSetter SetBasicAuthentication;   // (domain, user id, password)
ConnectionSetter SetProxyServerByHost;     // (host, port, user id, password)
ConnectionSetter SetProxyServerByAddress;  // (address, user id, password)
ConnectionSetter RemoveAuthentication;     // (), which leaves the HTTP proxy's credentials
ConnectionSetter UseConnectionCache;       // (boolean)

// These have no method id, so no script reaches them.
ConnectionSetter SetDigestAuthentication;   // (domain, user id, password)
ConnectionSetter UseWindowsAuthentication;  // (boolean)
ConnectionSetter SetCertificateFile;        // (file name)
ConnectionSetter SetSpareFlag1;             // (boolean)
ConnectionSetter SetSpareFlag2;             // (boolean)
ConnectionSetter SetSpareSwitch;            // (boolean)
ConnectionSetter SetSpareCount;             // (number from 1)
ConnectionSetter SetSpareLimit;             // (number from -1)
ConnectionSetter SetSpareMarker;            // any arguments
ConnectionSetter AppendToSpareList;         // (text); succeeds without one too
ConnectionSetter ClearSpareList;            // any arguments

// Nor has this. The result is the first of exactly two arguments, and null for any other call.
void ReturnFirstOfTwoArguments(const MethodCall& call);

}  // namespace vq::soap
