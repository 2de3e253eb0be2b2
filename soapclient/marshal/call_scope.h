#pragma once

#include <cstdint>

#include "sdk/host_session.h"

namespace vq::soap {

// What all the values of one proxy call share. It lives on the stack of the thread that makes the call.
struct CallScope {
    HostSession& session;
    // Its string variables hold the namespaces and the types of the service.
    HostObject proxyObject;
    // How many structures enclose the value being written.
    int structDepth = 0;
    // The places that the encoded arrays of the response have declared and left without an item so far.
    std::uint64_t unfilledPlaces = 0;
};

}  // namespace vq::soap
