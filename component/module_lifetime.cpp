// While the module is loaded, its providers stand in the runtime's service slots.
#include <array>
#include <utility>

#include "component/connection_cache_provider.h"
#include "component/jdbc_cache_provider.h"
#include "component/object_context_provider.h"
#include "component/server_log_provider.h"
#include "component/transaction_provider.h"
#include "platform/module_entry.h"

namespace vq::kst {
namespace {

struct ServiceSlot {
    HostServiceKind kind;
    HostService* (*makeProvider)();
    HostService* previous = nullptr;
};

// Without memory the slot stays empty, and the module still loads.
template <typename Provider>
HostService* Make() {
    return new (std::nothrow) Provider;
}

// The log is the first to come and the last to go, so that the others can rely on it.
ServiceSlot logSlot = {HostServiceKind::ServerLog, Make<ServerLogProvider>};
std::array<ServiceSlot, 4> otherSlots = {{
    {HostServiceKind::Transaction, Make<TransactionProvider>},
    {HostServiceKind::ConnectionCache, Make<ConnectionCacheProvider>},
    {HostServiceKind::JdbcCache, Make<JdbcCacheProvider>},
    {HostServiceKind::ObjectContext, Make<ObjectContextProvider>},
}};

void Install(ServiceSlot& slot) {
    slot.previous = HostSwapServiceProvider(slot.kind, slot.makeProvider());
}

void Remove(ServiceSlot& slot) {
    if (HostService* occupant = HostSwapServiceProvider(slot.kind, std::exchange(slot.previous, nullptr)))
        occupant->Destroy();
}

// Goes to whichever provider holds the log's slot now.
void VQ_CALL ForwardTextToServerLog(const char* line) {
    constexpr std::int32_t kLongestLine = 1025;
    auto* log = static_cast<ServerLogService*>(HostGetServiceProvider(HostServiceKind::ServerLog));
    if (!log) return;
    char16_t wide[kLongestLine + 1] = {};
    HostMultiByteToWide(wide, line, kLongestLine);
    log->Log(wide);
}

void InstallServiceProviders() {
    Install(logSlot);
    for (ServiceSlot& slot : otherSlots) Install(slot);
    HostSetCallback(HostCallback::TextLine, ForwardTextToServerLog);
}

void RemoveServiceProviders() {
    HostSetCallback(HostCallback::TextLine, nullptr);
    for (ServiceSlot& slot : otherSlots) Remove(slot);
    Remove(logSlot);
}

}  // namespace
}  // namespace vq::kst

bool vq::platform::DllAttachDetach(ModuleHandle /*module*/, ModuleEvent reason) noexcept {
    if (reason == ModuleEvent::ProcessAttach) kst::InstallServiceProviders();
    if (reason == ModuleEvent::ProcessDetach) kst::RemoveServiceProviders();
    return true;
}
