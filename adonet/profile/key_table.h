#pragma once

#include <array>

#include "sdk/db_profile.h"

namespace vq::ado {

using ProfileKeys = std::array<ProfileKey, 40>;

// The keys of all pages, without values. Those of one page stand together, and the pages in their order.
extern const ProfileKeys kProfileKeys;

}  // namespace vq::ado
