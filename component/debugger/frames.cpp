/*
 * Moves a machine's current frame and turns frames into source locations for the IDE. The current
 * frame is state within the context, so DescribeCallStack steps it through the callers while a
 * FrameWalk counts the steps and undoes them; MoveCurrentFrame leaves it where it ends.
 */
#include "component/debugger/frames.h"

#include "component/debugger/idl_text.h"
#include "sdk/vm_debug.h"

namespace vq::kst {
namespace {

// Walks towards the callers, and goes back to where it began however the walk ends.
class FrameWalk {
public:
    explicit FrameWalk(VmContext& context) : context_(context) {}
    // Runs also when an append throws, so a failed description still leaves the current frame
    // unmoved.
    ~FrameWalk() {
        if (moves_ > 0) VmPreviousFrame(&context_, moves_);
    }
    FrameWalk(const FrameWalk&) = delete;
    FrameWalk& operator=(const FrameWalk&) = delete;

    bool ToCaller() {
        if (VmNextFrame(&context_, 1) != kVmFrameMoved) return false;
        ++moves_;
        return true;
    }

private:
    VmContext& context_;
    std::uint32_t moves_ = 0;
};

}  // namespace

// At most one loop runs, by the sign of `delta`. With two callers left, a delta of 5 moves twice,
// is refused the third time and answers 2.
std::int32_t MoveCurrentFrame(VmContext& context, std::int32_t delta) {
    std::int32_t moved = 0;
    while (moved > delta && VmPreviousFrame(&context, 1) == kVmFrameMoved) --moved;
    while (moved < delta && VmNextFrame(&context, 1) == kVmFrameMoved) ++moved;
    return moved;
}

CVQ_SourceLocation DescribeFrame(VmContext& context, const VmLocation& frame) {
    CVQ_SourceLocation location;
    const char16_t* className = nullptr;
    const char16_t* groupName = nullptr;
    VmDescribeFrame(&context, &frame, &className, &groupName, &location.line, &location.routineId,
                    &location.breakpointId);
    // The names are filled in together, or both stay empty.
    if (className && groupName) {
        location.groupName = ToIdlText(groupName);
        location.className = ToIdlText(className);
    }
    return location;
}

CVQ_SourceLocationSequence DescribeCallStack(VmContext& context) {
    const std::uint32_t depth = context.frameCount;
    CVQ_SourceLocationSequence frames;
    frames.Reserve(depth);

    FrameWalk walk(context);
    while (frames.Length() < depth) {
        const VmLocation* const frame = VmCurrentFrame(&context);
        if (!frame) break;
        frames.Append(DescribeFrame(context, *frame));
        if (!walk.ToCaller()) break;
    }
    return frames;
}

}  // namespace vq::kst
