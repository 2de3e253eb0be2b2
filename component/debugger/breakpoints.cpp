// RemoteDebugger: the IDE's breakpoints.
#include "component/debugger/remote_debugger.h"
#include "platform/text.h"
#include "sdk/vm_debug.h"

namespace vq::kst {

// Only changes the table. A breakpoint reaches a machine when `InstallBreakpoints` runs for its
// context.
HRESULT RemoteDebugger::SetBreakpoints(std::uint32_t /*unusedCount*/,
                                       const CVQ_SourceLocationSequence& locations, bool /*unusedFlag*/) {
    const std::lock_guard lock(lock_);
    ++breakpointGeneration_;
    for (const CVQ_SourceLocation& location : locations) {
        BreakpointEntry breakpoint{
            .groupName = platform::AnsiToUtf16(location.groupName.Text()),
            .className = platform::AnsiToUtf16(location.className.Text()),
            .routineId = location.routineId,
            .breakpointId = location.breakpointId,
            .reserved = location.reserved,
            .line = location.line,
        };
        BreakpointEntry* const existing = breakpoints_.Find([&](const BreakpointEntry& entry) {
            return entry.routineId == location.routineId && entry.line == location.line;
        });
        if (existing)
            *existing = std::move(breakpoint);
        else
            breakpoints_.Append(std::move(breakpoint));
    }
    return kOk;
}

HRESULT RemoteDebugger::UnSetBreakpoints(std::uint32_t /*unusedCount*/, const ulongSequence& ids, bool all) {
    const std::lock_guard lock(lock_);
    ++breakpointGeneration_;
    if (all) breakpoints_.RemoveAll();
    for (const std::uint32_t id : ids) {
        const auto hasId = [id](const BreakpointEntry& entry) { return entry.breakpointId == id; };
        // An id that is not in the table is passed over, and the answer is still kOk. This also
        // covers ids sent along with `all`, when the table is already empty.
        if (BreakpointEntry* const entry = breakpoints_.Find(hasId)) breakpoints_.Remove(*entry);
    }
    return kOk;
}

// Looks up each entry's place in this context and sets the breakpoint there. The entries
// themselves stay as they are, so the same table can be installed again or in another context.
void RemoteDebugger::InstallBreakpoints(VmContext& context) {
    for (const BreakpointEntry& entry : breakpoints_) {
        // The table serves all of the IDE's components, so it is normal for a breakpoint not to resolve.
        VmLocation place{};
        if (Failed(VmResolveBreakpoint(&context, entry.className.c_str(), entry.groupName.c_str(), entry.line,
                                       entry.routineId, entry.breakpointId, &place)))
            continue;
        VmSetBreakpoint(&context, /*kind=*/1, place.unit, place.routine, place.statement, /*enabled=*/1,
                        /*skipCount=*/0, place.stopValue);
    }
}

}  // namespace vq::kst
