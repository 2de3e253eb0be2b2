// The option texts of setoptions and setproxyserveroptions.
//
// Pairs take effect one by one. The first error ends the text with BadArgument, and the pairs before it stay.
#pragma once

#include <string_view>

#include "soapclient/connection_settings.h"
#include "soapclient/native_object.h"

namespace vq::soap {

ResultCode ParseConnectionOptions(ConnectionSettings& settings, std::u16string_view text);
ResultCode ParseProxyServerOptions(ConnectionSettings& settings, std::u16string_view text);

}  // namespace vq::soap
