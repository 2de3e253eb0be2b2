// RemoteDebugger: holding a machine's thread at a stop, and letting it go on.
#include <chrono>
#include <utility>

#include "component/debugger/frames.h"
#include "component/debugger/remote_debugger.h"
#include "sdk/vm_debug.h"

namespace vq::kst {
namespace {

// The channel only sends, and a send to an IDE that has just died still succeeds. So unless a stopped thread
// looks at the connection now and then, nobody may ever notice that it waits in vain.
constexpr std::chrono::milliseconds kConnectionCheckInterval{250};

VmResumeAnswer AnswerFor(VmResumeMode mode) {
    const bool steps = mode >= VmResumeMode::StepInto && mode <= VmResumeMode::RunToLine;
    return steps ? static_cast<VmResumeAnswer>(mode) : kVmRunOn;
}

}  // namespace

VmResumeAnswer RemoteDebugger::OnBreak(InstanceId id, const VmLocation& location) {
    std::unique_lock lock(lock_);
    VmContext* const context = GetVmContext(id);
    if (!context) return kVmRunOn;

    DebugInstance& instance = *FindDebugInstance(id);
    if (!debuggingEnabled_) {
        AttachVm(instance);
        RemoveDebugInstance(instance);
        return kVmRunOn;
    }
    // The IDE can resume only one thread under each instance id.
    if (instance.stop) return kVmRunOn;
    if (location.statement == 0) {
        context->resumeMode = VmResumeMode::Run;
        return kVmRunOn;
    }

    InstanceStop stop{location};
    if (Failed(CheckSent(connection_->SendStopped(id, location.stopValue), instance))) return kVmRunOn;
    instance.stop = &stop;

    lock.unlock();
    while (!stop.resumeEvent.WaitFor(kConnectionCheckInterval)) CheckConnection();
    // Whoever signalled did so under the lock. Once we have it, they are done with `stop` and the machine.
    lock.lock();
    return AnswerFor(context->resumeMode);
}

HRESULT RemoteDebugger::Continue(InstanceId id) {
    const std::lock_guard lock(lock_);
    return Resume(id, VmResumeMode::Run);
}

HRESULT RemoteDebugger::Step(InstanceId id, std::uint16_t mode) {
    const std::lock_guard lock(lock_);
    return GetVmContext(id) ? Resume(id, static_cast<VmResumeMode>(mode)) : kOk;
}

HRESULT RemoteDebugger::SetStepLine(InstanceId id, std::uint32_t line) {
    const std::lock_guard lock(lock_);
    VmContext* const context = GetVmContext(id);
    if (!context || !FindStop(id)) return kFail;
    context->stepLine = line;
    return Resume(id, VmResumeMode::RunToLine);
}

HRESULT RemoteDebugger::SetNextExecutableLine(InstanceId id, std::uint32_t line) {
    const std::lock_guard lock(lock_);
    if (VmContext* const context = GetVmContext(id)) VmSetNextLine(context, line);
    return kOk;
}

HRESULT RemoteDebugger::Resume(InstanceId id, VmResumeMode mode) {
    // A request that fails changes nothing. A thread that was resumed a moment ago may not have read its mode
    // yet, and the mode is what a released thread answers.
    VmContext* const context = GetVmContext(id);
    if (!context || !FindStop(id)) return kFail;

    DebugInstance& instance = *FindDebugInstance(id);
    if (context->breakpointGeneration != breakpointGeneration_ && Failed(AttachVm(instance))) {
        RemoveDebugInstance(instance);
        return kFail;
    }
    context->resumeMode = mode;
    ReleaseStoppedInstance(instance);
    return kOk;
}

void RemoteDebugger::ReleaseStoppedInstance(DebugInstance& instance) {
    InstanceStop* const stop = std::exchange(instance.stop, nullptr);
    if (!stop) return;
    if (VmContext* const context = instance.vm->GetContext())
        MoveCurrentFrame(*context, -stop->callStackOffset);
    stop->resumeEvent.Signal();
}

}  // namespace vq::kst
