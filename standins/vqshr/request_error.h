// How vqshr reports its own failures in a database request.
#pragma once

#include <string_view>

#include "platform/text.h"
#include "sdk/db_request.h"

namespace vq::standin {

inline constexpr std::u16string_view kNoMemoryMessage = u"The runtime is out of memory.";

// Answers false, for the caller to pass on.
inline bool FailRequest(DbRequest* request, std::u16string_view message) {
    request->returnCode = ReturnCode::Error;
    platform::CopyTruncated({request->messageText, kMessageCapacity}, message);
    return false;
}

}  // namespace vq::standin
