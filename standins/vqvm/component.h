#pragma once

#include "sdk/host_memory.h"

namespace vq::standin {

// What the machine's factories answer. The caller deletes it.
struct Component : HostAllocated {
    HostPtr<char16_t[]> text;  // null from new_VQ_Component
};

}  // namespace vq::standin
