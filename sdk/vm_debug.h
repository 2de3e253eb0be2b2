// The debug interface of the virtual machine (vqvm).
//
// Any thread may call these, but the answers about an instance only hold while it is stopped. Descriptors
// that a function returns belong to the caller, who gives them back with `VmFreeBuffer`. Everything else that
// is returned stays the machine's.
#pragma once

#include <cstdint>

#include "platform/abi.h"
#include "platform/hresult.h"
#include "sdk/vm_debug_records.h"

namespace vq {

enum class VmWatchKind : std::uint32_t {
    Local = 0,
    Global = 1,
    Shared = 2,
    Instance = 3,
};

// What `VmNextFrame` and `VmPreviousFrame` answer when they have moved the current frame.
inline constexpr std::int32_t kVmFrameMoved = 1;

// A class identifier holds the class's type in its upper half.
inline constexpr int kVmClassTypeShift = 16;

// The exports through which the machine reports to its debug module: an instance starts running; an instance
// changes state or ends. An instance keeps one id from its first report to its end, and shares it with none.
using DebugNotifyFunction = HRESULT VQ_CALL(const char16_t* package, const char16_t* component, VmObject* vm,
                                            std::uint32_t instanceId);
using DebugNotifyEventFunction = HRESULT VQ_CALL(VmObject* vm, std::uint32_t instanceId,
                                                 VmInstanceEvent event);

extern "C" {

// Writes one line, in the manner of printf, to the machine's trace.
void VQ_CDECL VmTrace(const char16_t* format, ...);

void VQ_CALL VmFreeBuffer(VmContext* context, void* block);

// Breakpoints and watches. They live in the hook lists, and go when those are destroyed.
HRESULT VQ_CALL VmResolveBreakpoint(VmContext* context, const char16_t* className, const char16_t* groupName,
                                    std::uint16_t line, std::uint32_t routineId, std::uint32_t breakpointId,
                                    VmLocation* location);
void VQ_CALL VmSetBreakpoint(VmContext* context, std::int32_t kind, std::uint32_t unit, std::uint16_t routine,
                             std::uint32_t statement, std::int32_t enabled, std::int32_t skipCount,
                             std::uint32_t stopValue);
VmWatch* VQ_CALL VmAddWatch(VmDebugHooks* hooks, const VmVariable* variable, VmWatchKind kind, char scope,
                            std::int32_t watchId);
void VQ_CALL VmRemoveWatch(VmDebugHooks* hooks, VmWatch* watch);

// Frames. The current frame starts at the stop; "next" leads towards the callers.
const VmLocation* VQ_CALL VmCurrentFrame(VmContext* context);
std::int32_t VQ_CALL VmNextFrame(VmContext* context, std::uint32_t count);
std::int32_t VQ_CALL VmPreviousFrame(VmContext* context, std::uint32_t count);
// A name that the machine does not have comes back null.
void VQ_CALL VmDescribeFrame(VmContext* context, const VmLocation* frame, const char16_t** className,
                             const char16_t** groupName, std::uint16_t* line, std::uint32_t* routineId,
                             std::uint32_t* breakpointId);
void VQ_CALL VmSetNextLine(VmContext* context, std::uint32_t line);

// One variable by name, or null. `VmFindSelfVariable` knows "this" and "parent".
VmVariable* VQ_CALL VmFindSelfVariable(VmContext* context, const char16_t* name);
VmVariable* VQ_CALL VmFindLocalVariable(VmContext* context, const char16_t* name);
VmVariable* VQ_CALL VmFindGlobalVariable(VmContext* context, const char16_t* name);
VmVariable* VQ_CALL VmFindSharedVariable(VmContext* context, std::uint16_t group, const char16_t* name);
VmVariable* VQ_CALL VmFindInstanceVariable(VmContext* context, VmInstance* object, const char16_t* name);

// An array of `*count` variables, or null.
VmVariable* VQ_CALL VmListContextVariables(VmContext* context, std::uint32_t* count);
VmVariable* VQ_CALL VmListGroupVariables(VmContext* context, std::uint16_t group, std::int32_t listShared,
                                         std::int32_t listGlobal, std::uint32_t* count);
VmVariable* VQ_CALL VmListObjectVariables(VmContext* context, VmInstance* object, std::uint32_t* count,
                                          std::int32_t options);
const char16_t* VQ_CALL VmGetVariableName(VmContext* context, std::uint32_t nameId);

// Objects and arrays. Elements count from 1.
VmInstance* VQ_CALL VmGetParentObject(VmContext* context, VmInstance* object);
std::uint32_t VQ_CALL VmGetObjectClass(VmContext* context, VmInstance* object);
const VmArrayInfo* VQ_CALL VmGetArrayInfo(VmContext* context, const VmValueCell* cell);
const VmValueCell* VQ_CALL VmGetArrayElement(VmContext* context, void* arrayValue, std::uint32_t number);

// Values.
std::int16_t VQ_CALL VmGetIntValue(VmContext* context, const VmValueCell* cell);
std::int32_t VQ_CALL VmGetLongValue(VmContext* context, const VmValueCell* cell);
float VQ_CALL VmGetRealValue(VmContext* context, const VmValueCell* cell);
double VQ_CALL VmGetDoubleValue(VmContext* context, const VmValueCell* cell);
std::uint16_t VQ_CALL VmGetUIntValue(VmContext* context, const VmValueCell* cell);
std::uint32_t VQ_CALL VmGetULongValue(VmContext* context, const VmValueCell* cell);
std::int64_t VQ_CALL VmGetLongLongValue(VmContext* context, const VmValueCell* cell);
const char16_t* VQ_CALL VmGetStringValue(VmContext* context, const VmValueCell* cell);
// Writes at most `limit` characters and a terminator. Answers 0 when it wrote nothing.
std::int32_t VQ_CALL VmFormatValue(VmContext* context, const VmValueCell* cell, char16_t* buffer,
                                   std::uint32_t limit);

}  // extern "C"

}  // namespace vq
