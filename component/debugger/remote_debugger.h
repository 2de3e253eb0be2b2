#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "component/debugger/debug_entries.h"
#include "component/debugger/event_channel.h"
#include "component/debugger/identifiers.h"
#include "component/debugger/interface_types.h"
#include "component/debugger/remote_debugger_base.h"
#include "platform/tcp_connection.h"
#include "sdk/vm_debug_records.h"

namespace vq::kst {

// The server's side of one IDE's debugging: the instances that it has registered, its breakpoints and
// watches, and the channel on which it hears of them.
//
// The IDE's operations arrive on the server's request threads, and the machines' reports on the components'
// threads. Each holds the debugger's lock from start to end, so an instance is neither resumed nor dropped
// while it is being inspected; only a stopped thread waits without it. The caller keeps a reference during
// the call.
//
// The signatures of the IDE's operations are their wire formats (see request_handler.h). Whatever builds an
// out value or adds to a table may throw std::bad_alloc.
class RemoteDebugger final : public RemoteDebuggerBase {
public:
    // The session: remote_debugger.cpp.
    HRESULT VQ_CALL QueryInterface(const Guid& id, void** object) override;
    DebuggerHandle Handle() const { return handle_; }
    HRESULT Connect(platform::TcpEndpoint listener);
    bool IsDebugging() const { return debuggingEnabled_; }
    HRESULT StartDebugging();
    // Removes the breakpoints and lets the stopped instances go. The others go when they next report.
    HRESULT StopDebugging();
    // Lets every instance go and closes the channel. The same happens by itself once the IDE is seen to have
    // gone: a send to it failed, or its end of the connection is closed.
    void OnRelease();
    // Whether the channel is closed, and the broker is to let this debugger go.
    bool IsClosed() const { return closed_; }
    // Closes the channel if the IDE has closed its end, and answers whether it is still open. Any thread.
    bool CheckConnection();
    HRESULT SendClosing(std::uint32_t reason);

    // Instances: instances.cpp. A failure means that this debugger does not want the instance.
    HRESULT OnDebugNotify(std::u16string_view package, std::u16string_view component, VmObject& vm,
                          InstanceId id);
    HRESULT OnDebugNotifyEvent(InstanceId id, VmInstanceEvent event);
    HRESULT FindInstanceByVm(const VmObject& vm, InstanceId& id);
    HRESULT GetPackageComponentNames(InstanceId id, OrbString& package, OrbString& component);

    // Breakpoints: breakpoints.cpp. An instance sees a change when it is next resumed or starts to run.
    HRESULT SetBreakpoints(std::uint32_t unusedCount, const CVQ_SourceLocationSequence& locations,
                           bool unusedFlag) override;
    HRESULT UnSetBreakpoints(std::uint32_t unusedCount, const ulongSequence& ids, bool all) override;

    // Watchpoints: watchpoints.cpp. A watch reports one change, and is then gone.
    HRESULT SetWatchpoint(InstanceId id, WatchId watchId, const OrbString& name, VariableScope scope);
    HRESULT UnSetWatchpoint(InstanceId id, WatchId watchId);
    HRESULT OnWatchpointHit(InstanceId id, WatchId watchId);

    // Stopping and resuming: stopping.cpp.
    // Blocks the calling machine thread until the IDE resumes it or is gone. Holds no lock while it waits, so
    // that request threads can inspect the stopped instance.
    VmResumeAnswer OnBreak(InstanceId id, const VmLocation& location);
    HRESULT Continue(InstanceId id);
    HRESULT Step(InstanceId id, std::uint16_t mode);
    HRESULT SetStepLine(InstanceId id, std::uint32_t line);
    HRESULT SetNextExecutableLine(InstanceId id, std::uint32_t line);

    // Frames: call_stack.cpp. The inspected frame starts at the stop; a positive `delta` leads to its
    // callers. Only a stopped instance is answered: a running one changes its frames while they are read.
    HRESULT GetCallStack(InstanceId id, std::uint32_t& count, CVQ_SourceLocationSequence& frames);
    HRESULT AdjustCallStack(InstanceId id, std::int16_t delta, std::int16_t level, std::int16_t& newLevel);
    HRESULT GetCurrentStackLocation(InstanceId id, CVQ_SourceLocation& location);
    HRESULT GetCurrentLocation(InstanceId id, CVQ_SourceLocation& location);

    // Variables: variables.cpp. The variables of a category, or found by name, are given only while the
    // instance is stopped. An `object` or `array` must have been reported during the instance's current
    // stop; object 0 asks for the instance's root object.
    HRESULT GetRemoteVars(InstanceId id, VariableCategory category, CVQ_RemoteVarSequence& variables);
    HRESULT LookupRemoteVariable(InstanceId id, const OrbString& name, VariableScope scope,
                                 VariableScope& scopeFound, CVQ_RemoteVarSequence& variables);
    HRESULT GetRemoteObjVar(InstanceId id, ValueId object, CVQ_RemoteVarSequence& variables);
    HRESULT GetRemoteArrayInfo(InstanceId id, ValueId array, CVQ_RemoteVarSequence& variables);

private:
    // The rest need the lock held. The lookups answer null for an instance that is not registered.
    DebugInstance* FindDebugInstance(InstanceId id);
    VmContext* GetVmContext(InstanceId id);
    InstanceStop* FindStop(InstanceId id);

    // Renews the machine's hooks from the tables; while debugging is disabled, only clears them.
    HRESULT AttachVm(const DebugInstance& instance);
    void InstallBreakpoints(VmContext& context);
    void ReinstallWatchpoints(VmContext& context, InstanceId id);

    HRESULT Resume(InstanceId id, VmResumeMode mode);
    // Ends the instance's stop, if it has one, with the stop frame current again.
    void ReleaseStoppedInstance(DebugInstance& instance);

    // Forgets an instance, and lets its thread go if it is stopped.
    void RemoveDebugInstance(DebugInstance& instance);
    // The same, and clears its hooks: only for an instance that is stopped, or that runs on this thread.
    void DropInstance(DebugInstance& instance);
    // Passes on the result of a send about `instance`; a failure drops the instance and closes the channel.
    HRESULT CheckSent(HRESULT result, DebugInstance& instance);
    // Disables debugging and drops the stopped instances, which nobody would resume any more.
    void DisableDebugging();
    // Lets the instances go and closes the channel, for good. The running ones keep their hooks, which the
    // broker clears at their next report.
    void Close();

    const DebuggerHandle handle_ = NextIdentifier();
    ComPtr<DBG_Connection> connection_;  // Not null while debugging is enabled or any instance is registered.
    std::atomic<bool> debuggingEnabled_ = false;
    std::atomic<bool> closed_ = false;
    DebugInstanceTable instances_;
    BreakpointTable breakpoints_;
    WatchpointTable watchpoints_;
    // Rises with each change that makes installed hooks stale.
    std::uint32_t breakpointGeneration_ = 0;
};

}  // namespace vq::kst
