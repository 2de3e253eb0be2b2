#pragma once

#include "sdk/db_request.h"
#include "sdk/host_memory.h"

namespace vq::ado {

// Where everything that goes to the runtime comes from.
inline Pool PoolOf(const DbRequest& request) {
    return {request.pool, request.ownerTag};
}

}  // namespace vq::ado
