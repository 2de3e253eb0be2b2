#include "component/object_context_provider.h"

#include <string>

#include "sdk/server_contexts.h"

namespace vq::kst {
namespace {

ObjectContext* CurrentObjectContext() {
    ObjectContext* context = nullptr;
    CallServer<HRESULT>(FindDispatchLibrary(), "GetObjectContext", &context);
    return context;
}

// A process that has not loaded COM is serving no COM call.
ComPtr<ServerSecurity> CurrentCallContext() {
    using CoGetCallContext = HRESULT VQ_CALL(const Guid& id, ServerSecurity** context);
    auto* get =
        platform::FindFunction<CoGetCallContext>(platform::FindLoadedModule("ole32.dll"), "CoGetCallContext");
    ServerSecurity* context = nullptr;
    if (!get || Failed(get(ServerSecurity::kId, &context))) return nullptr;
    return ComPtr<ServerSecurity>(context);
}

}  // namespace

std::int32_t VQ_CALL ObjectContextProvider::IsCallerInRole(const char16_t* role) try {
    ObjectContext* context = CurrentObjectContext();
    if (!context || !role) return 0;

    // The server takes the terminator as part of the counted string.
    const platform::Bstr name({role, std::char_traits<char16_t>::length(role) + 1});
    std::int32_t isInRole = 0;
    return Succeeded(context->IsCallerInRole(name, &isInRole)) ? isInRole : 0;
} catch (const std::bad_alloc&) {
    return 0;
}

std::int32_t VQ_CALL ObjectContextProvider::ImpersonateClient() {
    const ComPtr<ServerSecurity> context = CurrentCallContext();
    return context && Succeeded(context->ImpersonateClient());
}

std::int32_t VQ_CALL ObjectContextProvider::RevertToSelf() {
    const ComPtr<ServerSecurity> context = CurrentCallContext();
    return context && Succeeded(context->RevertToSelf());
}

std::int32_t VQ_CALL ObjectContextProvider::IsImpersonating() {
    const ComPtr<ServerSecurity> context = CurrentCallContext();
    return context ? context->IsImpersonating() : 0;
}

std::int32_t VQ_CALL ObjectContextProvider::IsSecurityEnabled() {
    ObjectContext* context = CurrentObjectContext();
    return context ? context->IsSecurityEnabled() : 0;
}

}  // namespace vq::kst
