// The debug interface: breakpoints, watches and frames.
#include <algorithm>

#include "platform/text.h"
#include "standins/vqvm/machine.h"

namespace vq {
namespace {

using standin::vm::Frame;
using standin::vm::Locked;
using standin::vm::Require;
using standin::vm::Routine;
using standin::vm::Statement;

// Null when there is no memory.
template <typename Item>
Item* AppendCopy(HostPool* pool, HostList* list, const Item& item) {
    Require(list != nullptr, "the hooks are not installed");
    PoolPtr<Item> copy(static_cast<Item*>(HostPoolAlloc(pool, sizeof item, 0)), {pool});
    if (!copy || !HostListAppend(list, copy.get())) return nullptr;
    *copy = item;
    return copy.release();
}

// The number of statements when the routine has no such line.
std::size_t StatementAt(const Routine& routine, std::uint32_t line) {
    return std::ranges::find(routine.statements, line, &Statement::line) - routine.statements.begin();
}

}  // namespace

VQ_EXPORT HRESULT VQ_CALL VmResolveBreakpoint(VmContext* context, const char16_t* className,
                                              const char16_t* groupName, std::uint16_t line,
                                              std::uint32_t routineId, std::uint32_t breakpointId,
                                              VmLocation* location) {
    const Locked machine(context);
    const std::vector<Routine>& routines = machine->program.routines;
    const auto routine = std::ranges::find(routines, routineId, &Routine::id);
    if (routine == routines.end() || platform::ViewOf(routine->className) != className ||
        platform::ViewOf(routine->group) != groupName)
        return kFail;

    const std::size_t statement = StatementAt(*routine, line);
    if (statement == routine->statements.size()) return kFail;
    *location = machine->LocationOf(routine - routines.begin(), statement);
    location->stopValue = breakpointId;
    return kOk;
}

VQ_EXPORT void VQ_CALL VmSetBreakpoint(VmContext* context, std::int32_t kind, std::uint32_t unit,
                                       std::uint16_t routine, std::uint32_t statement, std::int32_t enabled,
                                       std::int32_t skipCount, std::uint32_t stopValue) {
    const Locked machine(context);
    Require(kind == 1 && enabled == 1 && skipCount == 0 && unit == machine->LocationOf(0, 0).unit,
            "a breakpoint of an unknown sort");
    AppendCopy(context->pool, context->hooks->breakList, VmLocation{unit, routine, statement, {}, stopValue});
}

VQ_EXPORT VmWatch* VQ_CALL VmAddWatch(VmDebugHooks* hooks, const VmVariable* variable, VmWatchKind kind,
                                      char /*scope*/, std::int32_t watchId) {
    const Locked machine(hooks);
    return AppendCopy(hooks->pool, hooks->watchList, VmWatch{ValueOf(*machine, *variable), kind, watchId});
}

VQ_EXPORT void VQ_CALL VmRemoveWatch(VmDebugHooks* hooks, VmWatch* watch) {
    const Locked machine(hooks);
    void* item = HostListFirst(hooks->watchList);
    while (item && item != watch) item = HostListNext(hooks->watchList);
    Require(item != nullptr, "a stale watch was removed");
    HostListDeleteCurrent(hooks->watchList);
}

VQ_EXPORT const VmLocation* VQ_CALL VmCurrentFrame(VmContext* context) {
    const Locked machine(context);
    const Frame* const frame = machine->CurrentFrame();
    return frame ? &frame->location : nullptr;
}

VQ_EXPORT std::int32_t VQ_CALL VmNextFrame(VmContext* context, std::uint32_t count) {
    const Locked machine(context);
    if (machine->depthInspected + count >= machine->frames.size()) return 0;
    machine->depthInspected += count;
    return kVmFrameMoved;
}

VQ_EXPORT std::int32_t VQ_CALL VmPreviousFrame(VmContext* context, std::uint32_t count) {
    const Locked machine(context);
    if (count > machine->depthInspected) return 0;
    machine->depthInspected -= count;
    return kVmFrameMoved;
}

VQ_EXPORT void VQ_CALL VmDescribeFrame(VmContext* context, const VmLocation* frame,
                                       const char16_t** className, const char16_t** groupName,
                                       std::uint16_t* line, std::uint32_t* routineId,
                                       std::uint32_t* breakpointId) {
    const Locked machine(context);
    const Routine& routine = machine->program.routines.at(std::size_t{frame->routine});
    *className = routine.className;
    *groupName = routine.group;
    *line = frame->statement == 0 ? std::uint16_t{0} : routine.statements.at(frame->statement - 1).line;
    *routineId = routine.id;
    *breakpointId = frame->stopValue;
}

VQ_EXPORT void VQ_CALL VmSetNextLine(VmContext* context, std::uint32_t line) {
    const Locked machine(context);
    if (machine->frames.empty()) return;

    Frame& frame = machine->frames.back();
    const Routine& routine = machine->program.routines[frame.routine];
    const std::size_t statement = StatementAt(routine, line);
    if (statement == routine.statements.size()) return;
    frame.statement = statement;
    frame.location = machine->LocationOf(frame.routine, statement);
}

}  // namespace vq
