// RemoteDebugger: the variables of an instance.
#include "component/debugger/remote_debugger.h"
#include "component/debugger/variable_lookup.h"
#include "component/debugger/variable_marshaler.h"
#include "component/host_text.h"

namespace vq::kst {
namespace {

// Outside a stop the machine may free an object at any moment, so what is reported then cannot be expanded.
ReportedValues* ReportedDuring(InstanceStop* stop) {
    return stop ? &stop->reported : nullptr;
}

}  // namespace

HRESULT RemoteDebugger::GetRemoteVars(InstanceId id, VariableCategory category,
                                      CVQ_RemoteVarSequence& variables) {
    const std::lock_guard lock(lock_);
    VmContext* const context = GetVmContext(id);
    InstanceStop* const stop = FindStop(id);
    if (!context || !stop) return kFail;
    const std::optional<VariableList> list = ListCategory(*context, category);
    if (!list) return kFail;

    VariableMarshaler marshaler(*context, &stop->reported, variables);
    marshaler.MarshalVariables(list->Variables());
    if (category == VariableCategory::Application) {
        if (const VmVariablePtr application = FindApplicationVariable(*context))
            marshaler.MarshalVariable(*application);
    }
    return kOk;
}

HRESULT RemoteDebugger::LookupRemoteVariable(InstanceId id, const OrbString& name, VariableScope scope,
                                             VariableScope& scopeFound, CVQ_RemoteVarSequence& variables) {
    const std::lock_guard lock(lock_);
    VmContext* const context = GetVmContext(id);
    if (InstanceStop* const stop = FindStop(id); context && stop) {
        const FoundVariable found = LookupVariable(*context, scope, Widen(name.Text()));
        scopeFound = found.scope;
        if (found.descriptor) {
            VariableMarshaler(*context, &stop->reported, variables).MarshalVariable(*found.descriptor);
            return kOk;
        }
    }
    variables.Append();
    return kFail;
}

HRESULT RemoteDebugger::GetRemoteObjVar(InstanceId id, ValueId object, CVQ_RemoteVarSequence& variables) {
    const std::lock_guard lock(lock_);
    VmContext* const context = GetVmContext(id);
    if (!context) return kFail;

    ReportedValues* const reported = ReportedDuring(FindStop(id));
    VariableMarshaler marshaler(*context, reported, variables);
    if (object == 0) {
        if (context->rootObject) marshaler.MarshalObject(*context->rootObject);
        return kOk;
    }

    VmInstance* const known = reported ? reported->objects.Find(object) : nullptr;
    if (!known) return kFail;
    marshaler.MarshalVariables(ListObject(*context, *known).Variables());
    return kOk;
}

HRESULT RemoteDebugger::GetRemoteArrayInfo(InstanceId id, ValueId array, CVQ_RemoteVarSequence& variables) {
    const std::lock_guard lock(lock_);
    VmContext* const context = GetVmContext(id);
    ReportedValues* const reported = ReportedDuring(FindStop(id));
    const VmArrayInfo* const known = context && reported ? reported->arrays.Find(array) : nullptr;
    if (!known) return kFail;
    VariableMarshaler(*context, reported, variables).MarshalElements(*known);
    return kOk;
}

}  // namespace vq::kst
