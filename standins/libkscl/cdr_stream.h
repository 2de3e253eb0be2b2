#pragma once

#include <cstdint>
#include <span>

#include "sdk/orb_skeleton.h"
#include "standins/libkscl/cdr.h"

namespace vq::standin {

// The code of CORBA::MARSHAL: the request is too short, too long or ill-formed.
inline constexpr std::int32_t kKstMarshal = 17;

// A request stream over bytes. It takes a write before the end of input, or a read after it, as an error.
struct CdrStream : KstRequestStream {
    explicit CdrStream(std::span<const std::uint8_t> bytes);

    CdrReader request;
    CdrWriter reply;
    bool inputEnded = false;
};

}  // namespace vq::standin
