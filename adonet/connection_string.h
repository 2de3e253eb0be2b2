#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "adonet/settings.h"
#include "sdk/db_request.h"

namespace vq::ado {

// In characters, with the terminator.
inline constexpr std::size_t kConnectionTextCapacity = 512;

enum class Passwords { Included, Masked };

// The text that opens a connection with these settings and the request's login. It is empty for a connection
// that another component has opened. When there is none, the request has failed with the reason.
std::optional<std::u16string> BuildConnectionString(DbRequest& request, const Settings& settings,
                                                    Passwords passwords);

// The user whom an Oracle session with this ConnectAs setting runs as: the one behind the privilege, or else
// the proxy user that the setting names.
std::u16string_view OracleSessionUser(std::u16string_view connectAs);

}  // namespace vq::ado
