// The server creates components through this module; the virtual machine does the work.
#include "component/host_text.h"
#include "platform/library.h"
#include "sdk/component_library.h"

namespace vq::kst {
namespace {

constexpr char kVirtualMachine[] = "vqvm.dll";

constexpr KstComponentVersionInfo kVersion = {
    .productName = "Velloq",
    .description = "Tolvarn Velloq Virtual Machine Runtime",
    .versionText = "12.5.2.5583",
    .fullDescription = "Tolvarn Velloq Virtual Machine Runtime, version 12.5.2.5583",
    .major = 12,
    .minor = 5,
    .maintenance = 2,
    .build = 5583,
};

}  // namespace

VQ_EXPORT void* VQ_CDECL new_VQ_Component() {
    const platform::Library machine(kVirtualMachine);
    auto* create = machine.Find<NewVqComponent>("new_VQ_Component");
    return create ? create() : nullptr;
}

VQ_EXPORT void* VQ_CDECL new_KstComponent(const KstComponentInfo* info) try {
    const platform::Library machine(kVirtualMachine);
    auto* create = machine.Find<VmNewKstComponent>("new_KstComponent");
    return create ? create(WidenForHost(info->text).release()) : nullptr;
} catch (const std::bad_alloc&) {
    return nullptr;
}

VQ_EXPORT const KstComponentVersionInfo* VQ_CDECL get_KstComponentVersionInfo() {
    return &kVersion;
}

}  // namespace vq::kst
