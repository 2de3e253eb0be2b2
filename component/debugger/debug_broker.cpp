/*
 * Hands the machines' reports to the debuggers on one list, and finds the debugger for an IDE's
 * handle. At most one broker is current: `Create` releases the debuggers of the one before and
 * takes its place, and `Close` empties the place. The list lock is recursive, because methods that
 * hold it call others that take it again. Debuggers that have closed are dropped along the way, at
 * the start of most operations on the list.
 */
#include "component/debugger/debug_broker.h"

#include <algorithm>
#include <string>

#include "component/debugger/vm_hooks.h"
#include "platform/text.h"

namespace vq::kst {
namespace {

constexpr std::size_t kMaxComponentNameLength = 255;

// Taken before any broker's list lock. The server's reference keeps the current broker alive.
std::mutex currentBrokerLock;
DebugBroker* currentBroker = nullptr;

// Names are cut in the same way when they are registered and when they are looked up. Without
// that, a name of 300 characters would be stored as its first 255 and never be found again.
std::u16string FilterName(const OrbString& name) {
    return platform::AnsiToUtf16(name.Text()).substr(0, kMaxComponentNameLength);
}

}  // namespace

ComPtr<DebugBroker> GetDebugBroker() {
    const std::lock_guard lock(currentBrokerLock);
    // The reference is taken under the lock, so that the pointer cannot be replaced between
    // reading it and counting the reference.
    return Retain(currentBroker);
}

ComPtr<DebugBroker> DebugBroker::Create() {
    ComPtr<DebugBroker> broker = MakeCounted<DebugBroker>();
    if (!broker) return nullptr;

    const std::lock_guard lock(currentBrokerLock);
    if (currentBroker) currentBroker->ReleaseAllDebuggers();
    currentBroker = broker.get();
    return broker;
}

void DebugBroker::Close() {
    // The debuggers go first: while they hold instances, they must hear of each one's end.
    ReleaseAllDebuggers();
    // The list lock has been let go by now, so the two are never taken in the wrong order. A
    // broker that has already been replaced leaves its successor in place.
    const std::lock_guard lock(currentBrokerLock);
    if (currentBroker == this) currentBroker = nullptr;
}

void DebugBroker::ReleaseAllDebuggers() {
    const std::lock_guard lock(listLock_);
    // Set under the list lock, where `CreateDebugger` reads it, so that no debugger can join the
    // list after this walk.
    closed_ = true;
    for (const auto& debugger : debuggers_) debugger->OnRelease();
    debuggers_.RemoveAll();
}

void DebugBroker::ReleaseClosedDebuggers() {
    debuggers_.RemoveIf([](const auto& debugger) { return debugger->IsClosed(); });
}

HRESULT DebugBroker::Notify(std::u16string_view package, std::u16string_view component, VmObject& vm,
                            InstanceId instance) {
    const std::lock_guard lock(listLock_);
    ReleaseClosedDebuggers();

    // A debugger that holds the machine must keep it or let go before another may take it. Only one holder
    // would hear of the instance's end.
    InstanceId heldAs = 0;
    if (const ComPtr<RemoteDebugger> holder = FindClaimingDebugger(vm, heldAs)) {
        const HRESULT answer = holder->OnDebugNotify(package, component, vm, instance);
        // If the holder still has the machine, its answer is final, even when it is a failure. If
        // it has let go, the loop below offers the machine to the whole list.
        if (Succeeded(holder->FindInstanceByVm(vm, heldAs))) return answer;
    }

    HRESULT answer = kOk;
    // The first debugger to succeed takes the report. When all refuse, the last refusal is the
    // answer, and with an empty list it is kOk.
    for (const auto& debugger : debuggers_) {
        answer = debugger->OnDebugNotify(package, component, vm, instance);
        if (Succeeded(answer)) break;
    }
    return answer;
}

HRESULT DebugBroker::NotifyEvent(VmObject& vm, InstanceId instance, VmInstanceEvent event) {
    const std::lock_guard lock(listLock_);
    ReleaseClosedDebuggers();
    for (const auto& debugger : debuggers_)
        if (const HRESULT answer = debugger->OnDebugNotifyEvent(instance, event); Succeeded(answer))
            return answer;

    // Hooks that are still there were left by a debugger that let go of the instance while it ran.
    if (const VmContext* context = vm.GetContext(); context && context->hooks->breakCallback)
        ClearVmDebugHooks(vm);
    return kOk;
}

ComPtr<RemoteDebugger> DebugBroker::FindClaimingDebugger(const VmObject& vm, InstanceId& instance) {
    const std::lock_guard lock(listLock_);
    for (const auto& debugger : debuggers_)
        if (Succeeded(debugger->FindInstanceByVm(vm, instance))) return Retain(debugger.get());
    return nullptr;
}

ComPtr<RemoteDebugger> DebugBroker::FindDebugger(DebuggerHandle handle) {
    const std::lock_guard lock(listLock_);
    ReleaseClosedDebuggers();
    const ComPtr<RemoteDebugger>* entry = FindEntry(handle);
    // The entry may leave the list as soon as the lock is free, so the caller gets a reference of
    // its own and not the pointer into the table.
    return entry ? Retain(entry->get()) : nullptr;
}

ComPtr<RemoteDebugger>* DebugBroker::FindEntry(DebuggerHandle handle) {
    return debuggers_.Find([handle](const auto& debugger) { return debugger->Handle() == handle; });
}

HRESULT DebugBroker::isDebuggingEnabled(bool& enabled) {
    enabled = true;
    return kOk;
}

HRESULT DebugBroker::isComponentBeingDebugged(const OrbString& package, const OrbString& component,
                                              std::uint32_t& answer) {
    answer = IsBeingDebugged(package, component, nullptr) ? 1 : 0;
    return kOk;
}

// `except` is the debugger that asks, whose own components are no conflict. With null, each
// debugger on the list counts.
bool DebugBroker::IsBeingDebugged(const OrbString& package, const OrbString& component,
                                  const RemoteDebugger* except) {
    const std::u16string packageName = FilterName(package);
    const std::u16string componentName = FilterName(component);
    const std::lock_guard lock(listLock_);
    // An IDE that has gone without a word still holds its components until someone looks at its connection.
    const bool debugged = std::ranges::any_of(debuggers_, [&](const auto& debugger) {
        // The connection is checked last, so only a debugger that has this very component is
        // asked.
        return debugger.get() != except && debugger->IsDebugging() &&
               debugger->IsComponentRegistered(packageName, componentName) && debugger->CheckConnection();
    });
    // Waits until the search is over, because it removes entries from the list that the search
    // walks.
    ReleaseClosedDebuggers();
    return debugged;
}

HRESULT DebugBroker::CreateDebugger(std::uint32_t address, std::uint32_t port, DebuggerHandle& handle) {
    handle = 0;
    ComPtr<RemoteDebugger> debugger = MakeCounted<RemoteDebugger>();
    if (!debugger) return kFail;
    if (const HRESULT result = debugger->Connect({address, static_cast<std::uint16_t>(port)}); Failed(result))
        return result;

    const std::lock_guard lock(listLock_);
    // The connection was made without the lock, so the broker may have been closed in the
    // meantime.
    if (closed_) return kFail;
    ReleaseClosedDebuggers();
    handle = debuggers_.Append(std::move(debugger))->Handle();
    return kOk;
}

HRESULT DebugBroker::ReleaseDebugger(DebuggerHandle handle) {
    const std::lock_guard lock(listLock_);
    // A handle that is not on the list is no error, so releasing a debugger twice is harmless.
    // `OnRelease` comes before the removal, which may drop the last reference.
    if (ComPtr<RemoteDebugger>* entry = FindEntry(handle)) {
        (*entry)->OnRelease();
        debuggers_.Remove(*entry);
    }
    return kOk;
}

HRESULT DebugBroker::SetComponents(DebuggerHandle handle, std::uint32_t count, const StringSequence& packages,
                                   const StringSequence& components, ulongSequence& conflicts) {
    // Checked before anything else, since both sequences are indexed up to `count` below.
    if (count > packages.Length() || count > components.Length()) return kFail;
    conflicts.Reserve(count);

    const std::lock_guard lock(listLock_);
    // The lock is held from the check to the last addition, so that no other IDE can register one
    // of the components in between.
    const ComPtr<RemoteDebugger> debugger = FindDebugger(handle);
    for (std::uint32_t i = 0; i < count; ++i)
        conflicts.Append(IsBeingDebugged(packages[i], components[i], debugger.get()) ? 1 : 0);
    // All pairs are checked before the first is added. If only the second of three is taken,
    // `conflicts` is 0, 1, 0 and the filter stays as it was.
    if (!debugger || std::ranges::count(conflicts, 1U) > 0) return kFail;

    for (std::uint32_t i = 0; i < count; ++i)
        if (Failed(debugger->AddComponent(FilterName(packages[i]), FilterName(components[i])))) return kFail;
    return kOk;
}

}  // namespace vq::kst
