#include "component/debugger/variable_lookup.h"

#include <string_view>

#include "platform/text.h"

namespace vq::kst {
namespace {

struct SelfName {
    std::u16string_view name;
    VariableScope scope;
};
constexpr SelfName kSelfNames[] = {{u"this", VariableScope::Instance}, {u"parent", VariableScope::Parent}};

constexpr VariableScope kSearchOrder[] = {VariableScope::Local, VariableScope::Shared, VariableScope::Global,
                                          VariableScope::Instance, VariableScope::Parent};

VmVariablePtr Borrow(VmContext& context, VmVariable* descriptors) {
    return {descriptors, ReturnToVm{&context}};
}

VmInstance* ParentObject(VmContext& context) {
    return context.currentObject ? VmGetParentObject(&context, context.currentObject) : nullptr;
}

VmVariable* FindInObject(VmContext& context, VmInstance* object, const char16_t* name) {
    return object ? VmFindInstanceVariable(&context, object, name) : nullptr;
}

VmVariable* FindInScope(VmContext& context, VariableScope scope, const char16_t* name) {
    switch (scope) {
    case VariableScope::Local: return VmFindLocalVariable(&context, name);
    case VariableScope::Shared:
        if (!context.sharedGroup.Exists()) return nullptr;
        return VmFindSharedVariable(&context, context.sharedGroup.number, name);
    case VariableScope::Global: return VmFindGlobalVariable(&context, name);
    case VariableScope::Instance: return FindInObject(context, context.currentObject, name);
    case VariableScope::Parent: return FindInObject(context, ParentObject(context), name);
    default: return nullptr;
    }
}

VariableList ListLocals(VmContext& context) {
    VariableList list;
    list.descriptors = Borrow(context, VmListContextVariables(&context, &list.count));
    return list;
}

VariableList ListGroup(VmContext& context, VmGroupRef group, bool shared) {
    VariableList list;
    list.descriptors =
        Borrow(context, VmListGroupVariables(&context, group.number, shared, !shared, &list.count));
    return list;
}

}  // namespace

FoundVariable LookupVariable(VmContext& context, VariableScope scope, const std::u16string& name) {
    for (const SelfName& self : kSelfNames) {
        if (!platform::EqualsIgnoringCase(name, self.name)) continue;
        VmVariable* const descriptor = VmFindSelfVariable(&context, name.c_str());
        return {Borrow(context, descriptor), descriptor ? self.scope : VariableScope::Any};
    }

    FoundVariable found{};
    for (const VariableScope place : kSearchOrder) {
        if (scope != VariableScope::Any && scope != place) continue;
        found = {Borrow(context, FindInScope(context, place, name.c_str())), place};
        if (found.descriptor) break;
    }
    return found;
}

std::optional<VariableList> ListCategory(VmContext& context, VariableCategory category) {
    switch (category) {
    case VariableCategory::Globals:
        if (!context.globalGroup.Exists()) return std::nullopt;
        [[fallthrough]];
    case VariableCategory::Application: return ListGroup(context, context.globalGroup, /*shared=*/false);
    case VariableCategory::Shared:
        if (!context.sharedGroup.Exists()) return std::nullopt;
        return ListGroup(context, context.sharedGroup, /*shared=*/true);
    case VariableCategory::Instance:
        if (!context.currentObject) return std::nullopt;
        return ListObject(context, *context.currentObject);
    case VariableCategory::Parent:
        if (VmInstance* const parent = ParentObject(context)) return ListObject(context, *parent);
        return std::nullopt;
    case VariableCategory::Locals: return ListLocals(context);
    default: return VariableList{};
    }
}

VariableList ListObject(VmContext& context, VmInstance& object) {
    VariableList list;
    list.descriptors = Borrow(context, VmListObjectVariables(&context, &object, &list.count, /*options=*/0));
    return list;
}

VmVariablePtr FindApplicationVariable(VmContext& context) {
    if (!context.applicationFile) return nullptr;
    const std::u16string_view file = platform::ViewOf(context.applicationFile);
    const std::u16string name(file.substr(0, file.rfind(u'.')));
    return Borrow(context, VmFindGlobalVariable(&context, name.c_str()));
}

}  // namespace vq::kst
