/*
 * Runs a program's routines statement by statement and lets a debugger stop, step and watch it
 * through callbacks. `Call` announces the instance, executes the first routine under `mutex` and
 * then reports the change of state. `Execute` recurses for a called routine and asks `StopIfDue`
 * before each statement, while `Increment` reports watched values. The mutex is released around
 * the break and watch callbacks so that they can use the locking debug functions.
 */
#include "standins/vqvm/machine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/library.h"
#include "platform/text.h"

namespace vq::standin::vm {
namespace {

template <typename Function>
Function* FindDebugExport(const char* name) {
    // The function is resolved once and may not be null, so the constructor's callers can later
    // invoke `notify_` and `notifyEvent_` unchecked.
    auto* const function = platform::FindFunction<Function>(platform::FindLoadedModule("vqkst.dll"), name);
    Require(function != nullptr, "the debug module is not loaded");
    return function;
}

VmGroupRef GroupRef(std::uint16_t number, bool exists) {
    // A group that is absent keeps its number: without globals the result is {3, kMissing}, with
    // them {3, 0}.
    return {number, exists ? std::uint16_t{0} : VmGroupRef::kMissing};
}

}  // namespace

void Require(bool condition, const char* complaint) {
    if (condition) return;
    std::fprintf(stderr, "vqvm: %s\n", complaint);
    std::abort();
}

// The result points into the caller's storage, so it dies when that container reallocates. The
// first match wins.
Variable* FindVariable(std::span<Variable> variables, std::u16string_view name) {
    const auto found = std::ranges::find_if(variables, [name](const Variable& variable) {
        return platform::EqualsIgnoringCase(variable.name, name);
    });
    return found == variables.end() ? nullptr : &*found;
}

Machine::Machine(Program source, std::uint32_t id)
    : VmContext{},
      program(std::move(source)),
      id_(id),
      notify_(FindDebugExport<DebugNotifyFunction>("DebugNotify")),
      notifyEvent_(FindDebugExport<DebugNotifyEventFunction>("DebugNotifyEvent")) {
    // The context publishes pointers to this object's own members, so a machine has to stay at one
    // address.
    hooks_.owner = &hookOwner_;
    hooks_.pool = pool_.Handle();
    hooks = &hooks_;
    pool = pool_.Handle();
    applicationFile = program.applicationFile;
    globalGroup = GroupRef(kGlobalGroup, program.globals.has_value());
    sharedGroup = GroupRef(kSharedGroup, program.shared.has_value());
    if (!program.objects.empty())
        rootObject = currentObject = reinterpret_cast<VmInstance*>(&program.objects[0]);
}

Machine::~Machine() {
    // Comes before the checks, while the hook lists and the pool still exist, so a debugger can
    // use this last notice to give back its descriptors.
    notifyEvent_(this, id_, VmInstanceEvent::Ended);
    Require(lentDescriptors.empty(), "a descriptor was never given back");
    if (hooks_.breakList) HostListDestroyAll(hooks_.breakList);
    if (hooks_.watchList) HostListDestroyAll(hooks_.watchList);
}

CallLog Machine::Call(const std::function<void()>& onceRunning) {
    // Starts a fresh log, so nothing of an earlier call is left in it. Both this notice and
    // `onceRunning` run without the lock, which leaves them free to set breakpoints through
    // functions that take it.
    log_ = {.notifyResult = notify_(program.package.c_str(), program.component.c_str(), this, id_)};
    if (onceRunning) onceRunning();
    {
        Lock lock(mutex);
        // A step still pending from the previous call must not stop this one.
        stepMode_ = VmResumeMode::Run;
        Execute(0, lock);
    }
    log_.eventResult = notifyEvent_(this, id_, VmInstanceEvent::StateChanged);
    return std::move(log_);
}

void Machine::DiscardContext() {
    const Lock lock(mutex);
    hasContext_ = false;
    // The set is emptied by the exchange before its blocks are freed, so the destructor's check on
    // lent descriptors passes afterwards.
    for (const void* block : std::exchange(lentDescriptors, {})) HostPoolFree(pool, const_cast<void*>(block));
}

// Statement numbers start at 1, so index 2 becomes 3. Zero is kept for generated statements.
VmLocation Machine::LocationOf(std::size_t routine, std::size_t statement) const {
    const bool generated = program.routines.at(routine).statements.at(statement).generated;
    return {.unit = id_,
            .routine = static_cast<std::uint16_t>(routine),
            .statement = generated ? 0 : static_cast<std::uint32_t>(statement + 1)};
}

void Machine::Execute(std::uint16_t routine, Lock& lock) {
    const std::vector<Statement>& statements = program.routines.at(routine).statements;
    // The reference stays valid through nested calls because a deque does not move its elements
    // when others are added or removed at its end. The locals are copied, so each call starts from
    // the program's initial values.
    Frame& frame = frames.emplace_back(Frame{routine, program.routines[routine].locals});
    ++frameCount;
    for (; frame.statement < statements.size(); ++frame.statement) {
        StopIfDue(frame, lock);
        const Statement& statement = statements[frame.statement];
        log_.lines.push_back(statement.line);
        if (!statement.increments.empty()) Increment(statement.increments, lock);
        if (statement.calls) {
            // An id that no routine has yields the index one past the end, for which `at` in the
            // nested `Execute` throws.
            const auto callee = std::ranges::find(program.routines, *statement.calls, &Routine::id);
            Execute(static_cast<std::uint16_t>(callee - program.routines.begin()), lock);
        }
    }
    --frameCount;
    frames.pop_back();
}

void Machine::StopIfDue(Frame& frame, Lock& lock) {
    frame.location = LocationOf(frame.routine, frame.statement);
    const VmBreakHook callback = hooks_.breakCallback;
    if (!callback) return;

    // A copy, so the callback cannot alter the location kept in the frame. If several breakpoints
    // match, the last one supplies `stopValue`.
    VmLocation stop = frame.location;
    bool due = StepEndsAt(program.routines[frame.routine].statements[frame.statement]);
    for (const VmLocation& breakpoint : ListRange<VmLocation>(hooks_.breakList)) {
        if (breakpoint.routine != stop.routine || breakpoint.statement != stop.statement) continue;
        stop.stopValue = breakpoint.stopValue;
        due = true;
    }
    if (!due) return;

    lock.unlock();
    const VmResumeAnswer answer = callback(&stop, this);
    lock.lock();

    Require(depthInspected == 0, "resumed with a caller's frame current");
    // Must wait until the callback has returned, since these records are what it was looking at.
    arrayRecords.clear();
    elementCells.clear();
    log_.answers.push_back(answer);
    stepMode_ = answer == kVmRunOn ? VmResumeMode::Run : static_cast<VmResumeMode>(answer);
    stepDepth_ = frames.size();
    if (stepMode_ == VmResumeMode::RunToLine) stepTarget_ = stepLine;
}

bool Machine::StepEndsAt(const Statement& statement) const {
    switch (stepMode_) {
    case VmResumeMode::StepInto: return true;
    case VmResumeMode::StepOver: return frames.size() <= stepDepth_;
    case VmResumeMode::StepOut: return frames.size() < stepDepth_;
    case VmResumeMode::RunToLine: return statement.line == stepTarget_;
    default: return false;
    }
}

void Machine::Increment(std::u16string_view name, Lock& lock) {
    // Locals hide the variables of the first object, which is searched whichever routine is
    // running.
    Variable* variable = FindVariable(frames.back().locals, name);
    if (!variable && !program.objects.empty()) variable = FindVariable(program.objects[0].variables, name);
    Require(variable != nullptr, "the program names a variable that it does not have");
    ++variable->value.integer;

    // The callback may remove watches, so the hits are collected first.
    std::vector<VmWatchHit> hits;
    for (const VmWatch& watch : ListRange<VmWatch>(hooks_.watchList))
        if (watch.value == &variable->value) hits.push_back({.watchId = watch.id});

    const VmWatchHook callback = hooks_.watchCallback;
    lock.unlock();
    for (const VmWatchHit& hit : hits) callback(&hit, this);
    lock.lock();
}

}  // namespace vq::standin::vm
