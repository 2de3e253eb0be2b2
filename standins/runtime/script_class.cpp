#include "standins/runtime/script_class.h"

#include <algorithm>

#include "platform/text.h"

namespace vq::standin {
namespace {

static_assert(kNoField == kNoMethod);

template <typename Entry, typename Predicate>
std::uint16_t IdOf(const std::vector<Entry>& entries, Predicate matches) {
    const auto found = std::find_if(entries.begin(), entries.end(), matches);
    return found == entries.end() ? kNoField : static_cast<std::uint16_t>(found - entries.begin());
}

}  // namespace

ScriptClass::ScriptClass(std::string_view name, HostGroupKind kind, const ScriptClass* base)
    : name_(Lowered(name)), wideName_(platform::Utf8ToUtf16(name_)), kind_(kind), base_(base) {
    if (base != nullptr) fields_ = base->fields_;
}

ScriptClass& ScriptClass::Field(std::string_view declaration) {
    const VariableDeclaration variable = ParseVariable(declaration);
    fields_.push_back({variable, platform::Utf8ToUtf16(variable.name), std::nullopt});
    return *this;
}

ScriptClass& ScriptClass::Variable(std::string_view name, const Value& text) {
    const std::u16string wideName = platform::Utf8ToUtf16(name);
    if (FindField(wideName) == kNoField) Field("string " + std::string(name));
    FieldEntry& field = fields_[FindField(wideName)];
    field.initial = field.declaration.type.Convert(text);
    return *this;
}

ScriptClass& ScriptClass::Function(std::string_view declaration, std::string_view alias) {
    functions_.push_back({ParseFunction(declaration), platform::Utf8ToUtf16(alias)});
    return *this;
}

void ScriptClass::BindToNative(CreateNonVisualObjectFunction* factory,
                               const std::vector<FunctionDeclaration>& functions) {
    nativeFactory_ = factory;
    for (const FunctionDeclaration& function : functions) functions_.push_back({function, {}});
}

HostClass ScriptClass::Handle() const {
    return reinterpret_cast<HostClass>(const_cast<ScriptClass*>(this));
}

bool ScriptClass::IsA(std::string_view className) const {
    return name_ == className || (base_ != nullptr && base_->IsA(className));
}

HostFieldId ScriptClass::FindField(std::u16string_view name) const {
    return IdOf(fields_, [name](const FieldEntry& field) {
        return platform::EqualsIgnoringCase(field.wideName, name);
    });
}

HostMethodId ScriptClass::FindFunction(std::string_view name, std::size_t argumentCount) const {
    return IdOf(functions_, [&](const FunctionEntry& function) {
        return function.declaration.name == Lowered(name) &&
               function.declaration.parameters.size() == argumentCount;
    });
}

HostMethodId ScriptClass::FindFunctionBySignature(std::string_view name, std::string_view signature) const {
    return IdOf(functions_, [&](const FunctionEntry& function) {
        return function.declaration.name == Lowered(name) &&
               (signature.empty() || function.declaration.Signature() == signature);
    });
}

}  // namespace vq::standin
