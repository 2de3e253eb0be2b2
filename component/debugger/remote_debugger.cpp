/*
 * Opens, checks and ends a debugger's session with its IDE. Connect makes the channel,
 * StartDebugging needs it, and a failed send or a closed peer leads to Close, which disables
 * debugging, forgets the instances and marks the session closed.
 */
#include "component/debugger/remote_debugger.h"

#include <algorithm>

namespace vq::kst {

HRESULT RemoteDebugger::QueryInterface(const Guid& id, void** object) {
    if (std::ranges::count(kIds, id) == 0) return DbgRefCounted::QueryInterface(id, object);
    *object = Retain<IRemoteDebugger>(this).release();
    return kOk;
}

HRESULT RemoteDebugger::Connect(platform::TcpEndpoint listener) {
    const std::lock_guard lock(lock_);
    return DBG_Connection::Create(handle_, listener, connection_);
}

HRESULT RemoteDebugger::StartDebugging() {
    const std::lock_guard lock(lock_);
    // Instances would be registered with nobody to hear of them.
    if (!connection_) return kFail;
    debuggingEnabled_ = true;
    return kOk;
}

HRESULT RemoteDebugger::StopDebugging() {
    const std::lock_guard lock(lock_);
    DisableDebugging();
    return UnSetBreakpoints(0, {}, /*all=*/true);
}

void RemoteDebugger::OnRelease() {
    const std::lock_guard lock(lock_);
    Close();
}

HRESULT RemoteDebugger::SendClosing(std::uint32_t reason) {
    const std::lock_guard lock(lock_);
    if (!connection_) return kFail;
    const HRESULT sent = connection_->SendClosing(reason);
    if (Failed(sent)) Close();
    return sent;
}

bool RemoteDebugger::CheckConnection() {
    const std::lock_guard lock(lock_);
    if (connection_ && connection_->PeerHasClosed()) Close();
    return connection_ != nullptr;
}

HRESULT RemoteDebugger::CheckSent(HRESULT result, DebugInstance& instance) {
    if (Failed(result)) {
        // The instance goes first, while its reference holds and its hooks can be cleared; Close
        // would remove the entry and leave the hooks of a running one.
        DropInstance(instance);
        Close();
    }
    return result;
}

void RemoteDebugger::DisableDebugging() {
    debuggingEnabled_ = false;
    // Each drop moves entries about, so the search starts afresh every time.
    const auto isStopped = [](const DebugInstance& instance) { return instance.stop != nullptr; };
    while (DebugInstance* const instance = instances_.Find(isStopped)) DropInstance(*instance);
}

void RemoteDebugger::Close() {
    // Entries go before the channel, so that a registered instance has one to the end.
    DisableDebugging();
    while (instances_.Size() > 0) RemoveDebugInstance(instances_.ElementAt(0));
    connection_.reset();
    closed_ = true;
}

}  // namespace vq::kst
