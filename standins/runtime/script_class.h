#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/native_extension.h"
#include "standins/runtime/declaration.h"

namespace vq::standin {

inline constexpr std::string_view kRootClassName = "vellobject";

// A class, a structure type or a proxy class. It inherits the fields that its base has when it is made, and
// must be complete before its first object is created.
class ScriptClass {
public:
    struct FieldEntry {
        VariableDeclaration declaration;
        std::u16string wideName;
        std::optional<Value> initial;  // none: that of its type
    };
    struct FunctionEntry {
        FunctionDeclaration declaration;
        std::u16string alias;
    };

    ScriptClass(std::string_view name, HostGroupKind kind, const ScriptClass* base);

    // Field("long counts[]")
    ScriptClass& Field(std::string_view declaration);
    // A string field with an initial text. A second call for the same name replaces the text.
    ScriptClass& Variable(std::string_view name, const Value& text);
    // A remote function of a proxy class: Function("long add(long a, long b)", "add([in] xsd:int a, ...")
    ScriptClass& Function(std::string_view declaration, std::string_view alias);
    // Makes this a class whose objects have a native half that performs `functions`.
    void BindToNative(CreateNonVisualObjectFunction* factory,
                      const std::vector<FunctionDeclaration>& functions);

    HostClass Handle() const;
    const std::string& Name() const { return name_; }
    const std::u16string& WideName() const { return wideName_; }
    HostGroupKind Kind() const { return kind_; }
    const ScriptClass* Base() const { return base_; }
    bool IsA(std::string_view className) const;
    CreateNonVisualObjectFunction* NativeFactory() const { return nativeFactory_; }

    // The indices are the field and method ids.
    const std::vector<FieldEntry>& Fields() const { return fields_; }
    const std::vector<FunctionEntry>& Functions() const { return functions_; }
    HostFieldId FindField(std::u16string_view name) const;
    HostMethodId FindFunction(std::string_view name, std::size_t argumentCount) const;
    HostMethodId FindFunctionBySignature(std::string_view name, std::string_view signature) const;

private:
    std::string name_;
    std::u16string wideName_;
    HostGroupKind kind_;
    const ScriptClass* base_;
    CreateNonVisualObjectFunction* nativeFactory_ = nullptr;
    std::vector<FieldEntry> fields_;
    std::vector<FunctionEntry> functions_;
};

}  // namespace vq::standin
