#pragma once

#include "sdk/db_request.h"

namespace vq::ado {

// Performs the request's operation, and leaves the outcome there. Answers ReturnCode::Error when the request
// needs a connection and has none, and otherwise ReturnCode::Success.
ReturnCode Dispatch(DbRequest& request) noexcept;

}  // namespace vq::ado
