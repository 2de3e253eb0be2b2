#pragma once

#include "component/debugger/orb_string.h"
#include "component/host_text.h"

namespace vq::kst {

// A text of the machine as the IDE gets it; null becomes empty. Throws std::bad_alloc.
inline OrbString ToIdlText(const char16_t* text) {
    return text ? OrbString(Narrow(text).c_str()) : OrbString();
}

}  // namespace vq::kst
