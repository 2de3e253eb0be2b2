// The URLs that the SOAP library is given, in UTF-8. Credentials in them are percent-encoded, so that no
// character of a user id or a password can change where a request goes.
#pragma once

#include <optional>
#include <string>

#include "soapclient/connection_settings.h"

namespace vq::soap {

// What to do with user information that a URL already holds.
enum class ExistingCredentials { Keep, Replace };

// `url` with the user id and the password of `settings` before its host. It stays as it is when there is no
// user id, and when it has no "//".
std::string AddCredentialsToUrl(std::string url, const ConnectionSettings& settings,
                                ExistingCredentials existing);

// None when the settings name no HTTP proxy.
std::optional<std::string> BuildHttpProxyUrl(const ConnectionSettings& settings);

}  // namespace vq::soap
