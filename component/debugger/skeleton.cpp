// The server's way into the CORBA interface VQDebugger::VQDebugBroker125.
#include "component/debugger/debug_broker.h"
#include "component/debugger/remote_debugger.h"
#include "component/debugger/request_handler.h"
#include "sdk/orb_skeleton.h"

namespace vq::kst {
namespace {

void VQ_CDECL CreateServant(KstRequestStream* stream, void* servantAddress) noexcept {
    if (ComPtr<DebugBroker> broker = DebugBroker::Create())
        *static_cast<void**>(servantAddress) = broker.release();
    else
        stream->error = kKstNoMemory;
}

void VQ_CDECL DestroyServant(KstRequestStream* /*stream*/, void* servant) noexcept {
    if (const ComPtr<DebugBroker> broker{static_cast<DebugBroker*>(servant)}) broker->Close();
}

struct Entry {
    const char* name;
    KstHandler handler;
};

constexpr Entry kEntries[] = {
    {"isDebuggingEnabled", Handle<&DebugBroker::isDebuggingEnabled>},
    {"isComponentBeingDebugged", Handle<&DebugBroker::isComponentBeingDebugged>},
    {"CreateDebugger", Handle<&DebugBroker::CreateDebugger>},
    {"ReleaseDebugger", Handle<&DebugBroker::ReleaseDebugger>},
    {"SetComponents", Handle<&DebugBroker::SetComponents>},
    {"StartDebugging", Handle<&RemoteDebugger::StartDebugging>},
    {"StopDebugging", Handle<&RemoteDebugger::StopDebugging>},
    {"SetBreakpoints", Handle<&RemoteDebugger::SetBreakpoints>},
    {"UnSetBreakpoints", Handle<&RemoteDebugger::UnSetBreakpoints>},
    {"SetWatchpoint", Handle<&RemoteDebugger::SetWatchpoint>},
    {"UnSetWatchpoint", Handle<&RemoteDebugger::UnSetWatchpoint>},
    {"Step", Handle<&RemoteDebugger::Step>},
    {"Continue", Handle<&RemoteDebugger::Continue>},
    {"GetCallStack", Handle<&RemoteDebugger::GetCallStack>},
    {"GetCurrentStackLocation", Handle<&RemoteDebugger::GetCurrentStackLocation>},
    {"AdjustCallStack", Handle<&RemoteDebugger::AdjustCallStack>},
    {"GetCurrentLocation", Handle<&RemoteDebugger::GetCurrentLocation>},
    {"GetPackageComponentNames", Handle<&RemoteDebugger::GetPackageComponentNames>},
    {"GetRemoteVars", Handle<&RemoteDebugger::GetRemoteVars>},
    {"LookupRemoteVariable", Handle<&RemoteDebugger::LookupRemoteVariable>},
    {"GetRemoteObjVar", Handle<&RemoteDebugger::GetRemoteObjVar>},
    {"GetRemoteArrayInfo", Handle<&RemoteDebugger::GetRemoteArrayInfo>},
    {"SetNextExecutableLine", Handle<&RemoteDebugger::SetNextExecutableLine>},
    {"SetStepLine", Handle<&RemoteDebugger::SetStepLine>},
    {"EnableInstanceTracking", Handle<&DebugBroker::EnableInstanceTracking>},
    {"DisableInstanceTracking", Handle<&DebugBroker::DisableInstanceTracking>},
    {"_create", CreateServant},
    {"_destroy", DestroyServant},
};

}  // namespace

VQ_EXPORT void VQ_CDECL _sk_VQDebugger_VQDebugBroker125(KstRegistrar* registrar) {
    for (const Entry& entry : kEntries)
        registrar->functions->registerEntry(registrar, entry.name, entry.handler);
}

}  // namespace vq::kst
