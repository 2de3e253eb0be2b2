// The entries of a debugger's three tables.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "component/debugger/debug_table.h"
#include "component/debugger/identifiers.h"
#include "component/debugger/reported_values.h"
#include "platform/event.h"
#include "sdk/vm_debug.h"

namespace vq::kst {

// What is known for the length of one stop. It belongs to the thread that waits.
struct InstanceStop {
    const VmLocation& stopInfo;
    platform::Event resumeEvent;
    std::int32_t callStackOffset = 0;  // The frames between the stop and the one that the IDE inspects.
    ReportedValues reported;
};

// A component instance that the debugger has registered.
struct DebugInstance {
    std::u16string package;
    std::u16string component;
    VmObject* vm;  // Not owned.
    InstanceId instanceId;
    InstanceStop* stop = nullptr;  // Null unless the instance's thread waits to be resumed.
};
using DebugInstanceTable = DebugTable<DebugInstance>;

struct BreakpointEntry {
    std::u16string groupName;
    std::u16string className;
    std::uint32_t routineId;
    std::uint32_t breakpointId;
    std::uint32_t reserved;
    std::uint16_t line;
};
using BreakpointTable = DebugTable<BreakpointEntry>;

// For a descriptor that is kept past its request: a context that has gone has taken what it lent with it.
struct ReturnToLiveContext {
    void operator()(VmVariable* descriptor) const {
        if (vm->GetContext() == lender) VmFreeBuffer(lender, descriptor);
    }

    VmObject* vm;
    VmContext* lender;
};
using KeptVariablePtr = std::unique_ptr<VmVariable, ReturnToLiveContext>;

struct WatchpointEntry {
    WatchId watchId;
    InstanceId instanceId;
    VmWatch* vmWatch;          // Null when the variable was not found.
    KeptVariablePtr variable;  // Kept, to set the watch again whenever the hooks are renewed.
    VmWatchKind kind;
};
using WatchpointTable = DebugTable<WatchpointEntry>;

}  // namespace vq::kst
