// The records that the virtual machine (vqvm) shares with a debugger. The machine owns all of them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/abi.h"
#include "sdk/shared_services.h"

namespace vq {

class VmObject;
struct VmWatch;     // A watch inside the machine.
struct VmInstance;  // An object of the running program.

// What `DebugNotifyEvent` reports.
enum class VmInstanceEvent : std::uint32_t {
    StateChanged = 0,
    Ended = 1,
};

// How a stopped instance goes on.
enum class VmResumeMode : std::int32_t {
    Run = 0,
    StepInto = 1,
    StepOver = 2,
    StepOut = 3,
    RunToLine = 4,  // The line is `VmContext::stepLine`.
};

// What a break callback answers: one of the four stepping values of `VmResumeMode`, or `kVmRunOn`.
using VmResumeAnswer = std::int32_t;
inline constexpr VmResumeAnswer kVmRunOn = -1;

// The types whose values a debugger can read. A class is a type with a bit of `kVmClassTypeBits` set.
enum class VmType : std::uint16_t {
    Int = 1,
    Long = 2,
    Real = 3,
    Double = 4,
    Decimal = 5,
    String = 6,
    Boolean = 7,
    UInt = 9,
    ULong = 10,
    Blob = 11,
    Date = 12,
    Time = 13,
    DateTime = 14,
    Char = 18,
    LongLong = 20,
    Byte = 21,
};
inline constexpr std::uint16_t kVmClassTypeBits = 0xC000;

#pragma pack(push, 1)

// A place in the compiled code: a stop, a frame of the call stack or a resolved breakpoint.
struct VmLocation {
    std::uint32_t unit;
    std::uint16_t routine;
    std::uint32_t statement;  // 0 in a stop record: there is no place to stop at.
    std::byte reserved0A[16];
    std::uint32_t stopValue;
};
VQ_ASSERT_OFFSET(VmLocation, routine, 0x04);
VQ_ASSERT_OFFSET(VmLocation, statement, 0x06);
VQ_ASSERT_OFFSET(VmLocation, stopValue, 0x1A);
VQ_ASSERT_SIZE(VmLocation, 30);

struct VmWatchHit {
    std::byte reserved00[0x1C];
    std::int32_t watchId;
};
VQ_ASSERT_OFFSET(VmWatchHit, watchId, 0x1C);

// The machine calls both on the thread that runs the instance.
using VmBreakHook = VmResumeAnswer(VQ_CALL*)(const VmLocation* stop, VmObject* vm);
using VmWatchHook = std::int32_t(VQ_CALL*)(const VmWatchHit* hit, VmObject* vm);

struct VmHookOwner {
    std::byte reserved00[0xB6];
    std::uint32_t ownerTag;
};
VQ_ASSERT_OFFSET(VmHookOwner, ownerTag, 0xB6);

// A debugger attaches to an instance by filling in the two lists and the two callbacks.
struct VmDebugHooks {
    std::byte reserved00[4];
    VmHookOwner* owner;
    std::byte reserved08[8];
    HostPool* pool;
    std::byte reserved14[8];
    HostList* breakList;
    std::int32_t breakState;  // The machine's own; zeroed together with the hooks.
    VmBreakHook breakCallback;
    VmWatchHook watchCallback;
    VmObject* vm;
    std::byte reserved30[0x194];
    HostList* watchList;
};
VQ_ASSERT_OFFSET(VmDebugHooks, owner, 0x04);
VQ_ASSERT_OFFSET(VmDebugHooks, pool, 0x10);
VQ_ASSERT_OFFSET(VmDebugHooks, breakList, 0x1C);
VQ_ASSERT_OFFSET(VmDebugHooks, breakState, 0x20);
VQ_ASSERT_OFFSET(VmDebugHooks, breakCallback, 0x24);
VQ_ASSERT_OFFSET(VmDebugHooks, watchCallback, 0x28);
VQ_ASSERT_OFFSET(VmDebugHooks, vm, 0x2C);
VQ_ASSERT_OFFSET(VmDebugHooks, watchList, 0x1C4);

// A group of variables: the globals of an application, or the shared variables of a class.
struct VmGroupRef {
    static constexpr std::uint16_t kMissing = 0xC000;

    bool Exists() const { return status != kMissing; }

    std::uint16_t number;
    std::uint16_t status;
};

// The execution state of one component instance.
struct VmContext {
    std::byte reserved00[8];
    VmDebugHooks* hooks;
    std::byte reserved0C[4];
    HostPool* pool;
    std::byte reserved14[12];
    VmResumeMode resumeMode;
    std::byte reserved24[0x1C];
    VmGroupRef globalGroup;
    std::byte reserved44[0x6E];
    std::uint32_t ownerTag;
    std::byte reservedB6[0x1C];
    VmInstance* currentObject;  // Null when the running code has none.
    std::byte reservedD6[12];
    const char16_t* applicationFile;  // Up to its last '.', the name of the application's global variable.
    std::byte reservedE6[0x44];
    VmGroupRef sharedGroup;
    std::byte reserved12E[0x3E];
    std::uint32_t frameCount;
    std::byte reserved170[0x5C];
    std::uint32_t stepLine;
    std::byte reserved1D0[0x68];
    std::uint32_t breakpointGeneration;  // The debugger's own: which of its breakpoints the hooks hold.
    std::byte reserved23C[0x10];
    VmInstance* rootObject;
};
VQ_ASSERT_OFFSET(VmContext, hooks, 0x08);
VQ_ASSERT_OFFSET(VmContext, pool, 0x10);
VQ_ASSERT_OFFSET(VmContext, resumeMode, 0x20);
VQ_ASSERT_OFFSET(VmContext, globalGroup, 0x40);
VQ_ASSERT_OFFSET(VmContext, ownerTag, 0xB2);
VQ_ASSERT_OFFSET(VmContext, currentObject, 0xD2);
VQ_ASSERT_OFFSET(VmContext, applicationFile, 0xE2);
VQ_ASSERT_OFFSET(VmContext, sharedGroup, 0x12A);
VQ_ASSERT_OFFSET(VmContext, frameCount, 0x16C);
VQ_ASSERT_OFFSET(VmContext, stepLine, 0x1CC);
VQ_ASSERT_OFFSET(VmContext, breakpointGeneration, 0x238);
VQ_ASSERT_OFFSET(VmContext, rootObject, 0x24C);

// One value of the running program.
struct VmValueCell {
    static constexpr std::uint16_t kArrayFlag = 0x2000;
    static constexpr std::uint16_t kKindMask = 0x1C00;
    static constexpr std::uint16_t kObjectKind = 0x0C00;
    // The flags of a cell that holds an object and nothing else.
    static constexpr std::uint16_t kObjectFlags = 0x0D00;

    bool IsArray() const { return (flags & kArrayFlag) != 0; }
    bool IsObject() const {
        return (static_cast<std::uint16_t>(type) & kVmClassTypeBits) != 0 &&
               (flags & kKindMask) == kObjectKind;
    }

    union {
        std::uintptr_t bits;  // The value itself, or the machine's reference to it.
        VmInstance* object;   // When `IsObject()`.
    };
    std::uint16_t flags;
    VmType type;
};
VQ_ASSERT_SIZE(VmValueCell, 8);

// Describes one variable. The texts may be null.
struct VmVariable {
    std::uint16_t index;
    const char16_t* text1;
    std::uint32_t nameId;
    VmValueCell value;
    const char16_t* text2;
    std::uint16_t word1;
    std::byte reserved18[2];
    std::uint16_t word2;
    std::byte reserved1C[2];
    std::uint16_t word3;
    std::byte reserved20[2];
    std::uint32_t attributes;
    std::byte reserved26[0x24];
};
VQ_ASSERT_OFFSET(VmVariable, text1, 0x02);
VQ_ASSERT_OFFSET(VmVariable, nameId, 0x06);
VQ_ASSERT_OFFSET(VmVariable, value, 0x0A);
VQ_ASSERT_OFFSET(VmVariable, text2, 0x12);
VQ_ASSERT_OFFSET(VmVariable, word1, 0x16);
VQ_ASSERT_OFFSET(VmVariable, word2, 0x1A);
VQ_ASSERT_OFFSET(VmVariable, word3, 0x1E);
VQ_ASSERT_OFFSET(VmVariable, attributes, 0x22);
VQ_ASSERT_SIZE(VmVariable, 74);

struct VmBounds {
    std::int32_t upper;
    std::int32_t lower;
};

// The head of an array's record. One `VmBounds` for each dimension follows it directly.
struct VmArrayInfo {
    const VmBounds* Bounds() const { return reinterpret_cast<const VmBounds*>(this + 1); }

    void* arrayValue;
    std::uint32_t dimensionCount;
};
VQ_ASSERT_SIZE(VmArrayInfo, 8);

#pragma pack(pop)

// The machine's object of one component instance. It stays valid until the machine has reported
// `VmInstanceEvent::Ended` for it.
class VmObject {
public:
    virtual void VQ_CALL Reserved0() {}
    virtual void VQ_CALL Reserved1() {}
    virtual void VQ_CALL Reserved2() {}
    virtual void VQ_CALL Reserved3() {}
    virtual void VQ_CALL Reserved4() {}
    virtual void VQ_CALL Reserved5() {}
    virtual void VQ_CALL Reserved6() {}
    virtual void VQ_CALL Reserved7() {}
    virtual void VQ_CALL Reserved8() {}
    virtual void VQ_CALL Reserved9() {}
    virtual void VQ_CALL Reserved10() {}
    virtual void VQ_CALL Reserved11() {}
    virtual void VQ_CALL Reserved12() {}
    // Null when the instance has no execution state.
    virtual VmContext* VQ_CALL GetContext() = 0;

protected:
    ~VmObject() = default;
};

}  // namespace vq
