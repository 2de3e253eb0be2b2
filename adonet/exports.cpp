// The module's entry points, but for that of the profile pages.

#include <cstdint>

#include "platform/abi.h"

// The runtime's loader expects a Windows exit procedure.
VQ_EXPORT void VQ_CALL WEP(std::int32_t /*reason*/) {}
