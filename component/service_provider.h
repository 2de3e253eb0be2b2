// What the five providers have in common.
#pragma once

#include <optional>
#include <string_view>

#include "platform/library.h"
#include "sdk/host_memory.h"
#include "sdk/host_services.h"

namespace vq::kst {

template <typename Provider, typename Service>
class ServiceProvider : public Service, public HostAllocated {
public:
    void VQ_CALL Destroy() final { delete static_cast<Provider*>(this); }

protected:
    ~ServiceProvider() = default;
};

// The dispatch library belongs to the server: where the server has not loaded it, it is of no use.
inline platform::ModuleHandle FindDispatchLibrary() {
    return platform::FindLoadedModule("libksdispatch.dll");
}

// A library that stays loaded for the life of the process; null when it cannot be had.
inline platform::ModuleHandle FindOrLoadLibrary(std::string_view name) {
    platform::ModuleHandle loaded = platform::FindLoadedModule(name);
    return loaded ? loaded : platform::LoadModule(name);
}

// Calls a C function of the server by name. Nothing when the library or the function is missing.
template <typename Result, typename... Arguments>
std::optional<Result> CallServer(platform::ModuleHandle library, const char* name, Arguments... arguments) {
    auto* function = platform::FindFunction<Result VQ_CDECL(Arguments...)>(library, name);
    if (!function) return std::nullopt;
    return function(arguments...);
}

}  // namespace vq::kst
