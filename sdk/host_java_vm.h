// vqjvm, the runtime's loader of the Java VM. Any thread may use the interface; a local reference belongs to
// the thread that received it. A status of 0 is success, and a null reference may be dropped or deleted.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/abi.h"

namespace vq {

struct JavaObject;
using JavaRef = JavaObject*;

struct HostJavaVm;

struct HostJavaVmSlots {
    template <typename... Arguments>
    using Slot = std::int32_t(VQ_CALL*)(HostJavaVm* self, Arguments...);

    // The method's arguments follow the signature.
    template <typename Result>
    using CallSlot = std::int32_t(VQ_CDECL*)(HostJavaVm* self, Result* result, JavaRef javaClass,
                                             JavaRef object, const char16_t* method,
                                             const char16_t* signature, ...);

    void* reserved0[2];
    Slot<> release;
    void* reserved3[4];
    Slot<JavaRef* /*local*/, JavaRef /*global*/> newLocalRef;
    Slot<JavaRef> dropObject;
    Slot<JavaRef> dropString;
    void* reserved10;
    Slot<JavaRef> deleteGlobalRef;
    Slot<JavaRef* /*local*/, const char16_t* /*name with slashes*/> findClass;
    Slot<JavaRef* /*global*/, JavaRef /*local*/> newGlobalRef;
    Slot<JavaRef* /*local*/, const char16_t*> newString;
    Slot<std::int32_t*, JavaRef> stringLength;
    Slot<char16_t* /*buffer*/, std::int32_t* /*room, then characters copied*/, JavaRef> copyString;
    void* reserved17[2];
    Slot<JavaRef* /*local*/, JavaRef /*class*/> newInstance;
    CallSlot<std::int32_t> callIntMethod;
    void* reserved21[11];
    CallSlot<JavaRef> callObjectMethod;
    void* reserved33[15];
    Slot<void** /*the thread's JNIEnv*/> getEnvironment;  // any status but a negative one is success
    void* reserved49[4];
    Slot<std::int32_t /*on*/> setOutput;
};
static_assert(offsetof(HostJavaVmSlots, newLocalRef) == 7 * sizeof(void*));
static_assert(offsetof(HostJavaVmSlots, deleteGlobalRef) == 11 * sizeof(void*));
static_assert(offsetof(HostJavaVmSlots, newInstance) == 19 * sizeof(void*));
static_assert(offsetof(HostJavaVmSlots, callObjectMethod) == 32 * sizeof(void*));
static_assert(offsetof(HostJavaVmSlots, getEnvironment) == 48 * sizeof(void*));
static_assert(offsetof(HostJavaVmSlots, setOutput) == 53 * sizeof(void*));

struct HostJavaVm {
    const HostJavaVmSlots* slots;
};

// The export VQ_CreateJavaVM. A negative status is a failure.
using CreateJavaVm = std::int32_t VQ_CALL(HostJavaVm** out, const char16_t* options);
inline constexpr std::int32_t kJavaVmExisted = 8;

}  // namespace vq
