#pragma once

#include <cstdint>
#include <mutex>
#include <string_view>

#include "component/debugger/debug_table.h"
#include "component/debugger/identifiers.h"
#include "component/debugger/interface_types.h"
#include "component/debugger/ref_counted.h"
#include "component/debugger/remote_debugger.h"
#include "sdk/vm_debug_records.h"

namespace vq::kst {

using DebugPtrArray = DebugTable<ComPtr<RemoteDebugger>>;

// Keeps one debugger for each IDE, and leads the IDEs' requests and the machines' reports to the right one.
//
// Any thread may call it. Its lock is taken before a debugger's, and is never held while a thread is stopped
// or while a connection is being made. It answers with references, so a debugger outlives every call into it.
class DebugBroker final : public DbgRefCounted {
public:
    // Makes a broker the current one, or answers null when there is no memory. The machines report to the
    // current broker only, so the one before it is closed.
    static ComPtr<DebugBroker> Create();

    // Releases every debugger and takes no new ones. If this is the current broker, there is none afterwards.
    void Close();

    // For the machines.
    HRESULT Notify(std::u16string_view package, std::u16string_view component, VmObject& vm,
                   InstanceId instance);
    HRESULT NotifyEvent(VmObject& vm, InstanceId instance, VmInstanceEvent event);
    // The debugger that holds `vm`, or null. `instance` is written only when there is one.
    ComPtr<RemoteDebugger> FindClaimingDebugger(const VmObject& vm, InstanceId& instance);

    // For the IDEs. The operations on one debugger go straight to what `FindDebugger` answers, which may be
    // null.
    ComPtr<RemoteDebugger> FindDebugger(DebuggerHandle handle);
    HRESULT isDebuggingEnabled(bool& enabled);
    HRESULT isComponentBeingDebugged(const OrbString& package, const OrbString& component,
                                     std::uint32_t& answer);
    // The address and the port are in network byte order.
    HRESULT CreateDebugger(std::uint32_t address, std::uint32_t port, DebuggerHandle& handle);
    HRESULT ReleaseDebugger(DebuggerHandle handle);
    // Adds the first `count` pairs to the debugger's filter; or none, when another IDE is debugging one of
    // them. `conflicts` has a 1 for each such pair and a 0 for the others.
    HRESULT SetComponents(DebuggerHandle handle, std::uint32_t count, const StringSequence& packages,
                          const StringSequence& components, ulongSequence& conflicts);
    HRESULT EnableInstanceTracking(DebuggerHandle /*handle*/) { return kOk; }
    HRESULT DisableInstanceTracking(DebuggerHandle /*handle*/) { return kOk; }

private:
    void ReleaseAllDebuggers();
    // Takes off the list the debuggers whose IDE has gone. The list lock is held.
    void ReleaseClosedDebuggers();
    ComPtr<RemoteDebugger>* FindEntry(DebuggerHandle handle);
    bool IsBeingDebugged(const OrbString& package, const OrbString& component, const RemoteDebugger* except);

    std::recursive_mutex listLock_;
    DebugPtrArray debuggers_;
    bool closed_ = false;
};

// The current broker, or null.
ComPtr<DebugBroker> GetDebugBroker();

}  // namespace vq::kst
