// Turns the runtime's answers into the exceptions that end a proxy call.
#pragma once

#include "sdk/host_types.h"
#include "soaplib/exception.h"

namespace vq::soap {

// For an operation that makes something.
template <class T>
T* CheckMade(T* made) {
    if (made == nullptr) throw soaplib::SOAPMemoryException();
    return made;
}

// For an operation that stores something.
inline void CheckStored(HostResult result) {
    if (result == HostResult::OutOfMemory) throw soaplib::SOAPMemoryException();
    if (result != HostResult::Ok)
        throw soaplib::SOAPException("SoapClient Error: The runtime refused a value of the response");
}

}  // namespace vq::soap
