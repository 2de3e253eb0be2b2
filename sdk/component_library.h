// What the server expects of a component library. It may call these from several threads.
#pragma once

#include <cstdint>

#include "platform/abi.h"
#include "platform/hresult.h"

namespace vq {

#pragma pack(push, 1)

// The start of the server's description of the component to create.
struct KstComponentInfo {
    void* reserved0;
    const char* text;
};

struct KstComponentVersionInfo {
    const char* productName;
    const char* description;
    const char* versionText;
    const char* fullDescription;
    std::int32_t major;
    std::int32_t minor;
    std::int32_t maintenance;
    std::int32_t build;
};

struct RepPropertyInfo {
    char16_t* name;
    char16_t* value;
};

#pragma pack(pop)

VQ_ASSERT_OFFSET(KstComponentInfo, text, 4);
VQ_ASSERT_OFFSET(KstComponentVersionInfo, major, 16);
VQ_ASSERT_SIZE(KstComponentVersionInfo, 32);
VQ_ASSERT_SIZE(RepPropertyInfo, 8);

// new_VQ_Component and new_KstComponent: a new component, or null.
using NewVqComponent = void* VQ_CDECL();
using NewKstComponent = void* VQ_CDECL(const KstComponentInfo* info);

// The virtual machine's new_KstComponent takes a text from HostMemAlloc instead, and keeps it.
using VmNewKstComponent = void* VQ_CDECL(char16_t* text);

// get_KstComponentVersionInfo.
using GetKstComponentVersionInfo = const KstComponentVersionInfo* VQ_CDECL();

// obGetKstRepPropertyInfo: the repository's properties of a component. The caller frees the array and each
// text in it with HostMemFree. A failure leaves both outputs as they were.
using GetKstRepPropertyInfo = HRESULT VQ_CDECL(const char16_t* component, RepPropertyInfo** properties,
                                               std::uint32_t* count);

}  // namespace vq
