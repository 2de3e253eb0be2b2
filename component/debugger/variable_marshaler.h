#pragma once

#include <span>

#include "component/debugger/interface_types.h"
#include "component/debugger/reported_values.h"
#include "sdk/vm_debug_records.h"

namespace vq::kst {

// Turns the machine's variables into the IDE's records, and appends them to a sequence. Each object and array
// that it meets is entered in `reported`; when that is null, their identifiers lead nowhere. Throws
// std::bad_alloc.
class VariableMarshaler {
public:
    VariableMarshaler(VmContext& context, ReportedValues* reported, CVQ_RemoteVarSequence& records)
        : context_(&context), reported_(reported ? *reported : forgotten_), records_(records) {}

    void MarshalVariables(std::span<const VmVariable> variables);
    void MarshalVariable(const VmVariable& variable);

    // One record that refers to `object` and bears the name of its class.
    void MarshalObject(VmInstance& object);

    // One record for each element, indexed from 1.
    void MarshalElements(const VmArrayInfo& array);

private:
    void ReadArray(const VmValueCell& cell, CVQ_RemoteVar& record);
    void ReadScalar(const VmValueCell& cell, CVQ_RemoteVar& record);
    OrbString FormatValue(const VmValueCell& cell);

    VmContext* context_;
    ReportedValues forgotten_;
    ReportedValues& reported_;
    CVQ_RemoteVarSequence& records_;
};

}  // namespace vq::kst
