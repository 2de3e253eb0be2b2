#pragma once

#include <optional>
#include <string>

#include "sdk/db_request.h"
#include "sdk/host_memory.h"

namespace vq::ado {

// Where everything that goes to the runtime comes from.
inline Pool PoolOf(const DbRequest& request) {
    return {request.pool, request.ownerTag};
}

// A copy for a record's field, or null for a text that is absent.
inline PoolText CopyIfPresent(const DbRequest& request, const std::optional<std::u16string>& text) {
    return text ? PoolOf(request).Copy(*text) : PoolText();
}

}  // namespace vq::ado
