// The machine's frames. An instance has one current frame, which is the stop frame until it is moved.
#pragma once

#include <cstdint>

#include "component/debugger/interface_types.h"
#include "sdk/vm_debug_records.h"

namespace vq::kst {

// Moves the current frame `delta` frames towards the callers, or back if negative, as far as the stack
// allows. Answers the distance moved, with its sign.
std::int32_t MoveCurrentFrame(VmContext& context, std::int32_t delta);

// These throw std::bad_alloc.
CVQ_SourceLocation DescribeFrame(VmContext& context, const VmLocation& frame);
// From the current frame to the outermost caller. The current frame stays what it was.
CVQ_SourceLocationSequence DescribeCallStack(VmContext& context);

}  // namespace vq::kst
