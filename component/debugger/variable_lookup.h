// Asks the machine for the descriptors of variables.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "component/debugger/interface_types.h"
#include "sdk/vm_debug.h"

namespace vq::kst {

struct ReturnToVm {
    void operator()(VmVariable* descriptors) const { VmFreeBuffer(context, descriptors); }

    VmContext* context = nullptr;
};

// A descriptor, or an array of them, on loan from the machine.
using VmVariablePtr = std::unique_ptr<VmVariable, ReturnToVm>;

struct FoundVariable {
    VmVariablePtr descriptor;  // Null when the name resolves to nothing.
    VariableScope scope;       // Where it was found, or else the last place that was tried.
};

// Resolves a name as the language does: a local hides a shared variable, that a global one, and then come the
// variables of the current object and of its parent. "this" and "parent" are found whatever `scope` says.
FoundVariable LookupVariable(VmContext& context, VariableScope scope, const std::u16string& name);

struct VariableList {
    std::span<const VmVariable> Variables() const { return {descriptors.get(), descriptors ? count : 0}; }

    VmVariablePtr descriptors;
    std::uint32_t count = 0;
};

// Nothing when the running code lacks the category's group or object. An unknown category is an empty list.
std::optional<VariableList> ListCategory(VmContext& context, VariableCategory category);

VariableList ListObject(VmContext& context, VmInstance& object);

// The global variable that is named after the application's file, or null.
VmVariablePtr FindApplicationVariable(VmContext& context);

}  // namespace vq::kst
