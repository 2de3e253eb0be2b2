// RemoteDebugger: where an instance stands.
#include "component/debugger/frames.h"
#include "component/debugger/remote_debugger.h"
#include "sdk/vm_debug.h"

namespace vq::kst {
namespace {

// Needs both a context and a frame. Without one of them it fails, but still fills in the two
// names, so that the caller has a location to send back.
HRESULT Locate(VmContext* context, const VmLocation* frame, CVQ_SourceLocation& location) {
    if (!context || !frame) {
        location = {.groupName = OrbString("DummyGroup"), .className = OrbString("DummyClass")};
        return kFail;
    }
    location = DescribeFrame(*context, *frame);
    return kOk;
}

}  // namespace

HRESULT RemoteDebugger::GetCallStack(InstanceId id, std::uint32_t& count,
                                     CVQ_SourceLocationSequence& frames) {
    const std::lock_guard lock(lock_);
    VmContext* const context = GetVmContext(id);
    // The stack is read only while the instance is stopped, since a running thread would be
    // changing it.
    if (!context || !FindStop(id)) {
        count = 0;
        frames.Append();
        return kFail;
    }
    frames = DescribeCallStack(*context);
    count = frames.Length();
    return kOk;
}

HRESULT RemoteDebugger::AdjustCallStack(InstanceId id, std::int16_t delta, std::int16_t level,
                                        std::int16_t& newLevel) {
    const std::lock_guard lock(lock_);
    newLevel = level;
    // Only the end of a stop moves the frame back, so a running instance's frame must stay where it is.
    VmContext* const context = GetVmContext(id);
    InstanceStop* const stop = FindStop(id);
    if (!context || !stop) return kOk;

    // What counts is the distance really moved, not the one asked for, so that the offset and the
    // level agree with the frame. From level 2, a move of 3 gives level 5 and adds 3 to the
    // offset.
    const std::int32_t moved = MoveCurrentFrame(*context, delta);
    stop->callStackOffset += moved;
    newLevel = static_cast<std::int16_t>(level + moved);
    return kOk;
}

HRESULT RemoteDebugger::GetCurrentStackLocation(InstanceId id, CVQ_SourceLocation& location) {
    const std::lock_guard lock(lock_);
    VmContext* const context = GetVmContext(id);
    // This is the frame that the IDE has moved to with `AdjustCallStack`. `GetCurrentLocation`
    // answers the place of the stop itself, which such a move does not change.
    return Locate(context, context && FindStop(id) ? VmCurrentFrame(context) : nullptr, location);
}

HRESULT RemoteDebugger::GetCurrentLocation(InstanceId id, CVQ_SourceLocation& location) {
    const std::lock_guard lock(lock_);
    const InstanceStop* const stop = FindStop(id);
    return Locate(GetVmContext(id), stop ? &stop->stopInfo : nullptr, location);
}

}  // namespace vq::kst
