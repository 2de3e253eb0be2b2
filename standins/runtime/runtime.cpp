#include "standins/runtime/runtime.h"

#include <cstdio>
#include <cstdlib>

#include "platform/text.h"
#include "standins/runtime/session.h"

namespace vq::standin {
namespace {

// A 32-bit DLL exports its functions under their decorated names.
template <typename Function>
Function* FindExport(const platform::Library& library, const std::string& name, int argumentBytes) {
    for (const std::string& symbol : {name, "_" + name + "@" + std::to_string(argumentBytes)})
        if (auto* function = library.Find<Function>(symbol.c_str())) return function;
    throw ScriptError("the extension lacks " + name);
}

}  // namespace

Runtime::Runtime() : session_(std::make_unique<Session>()) {
    session_->AddClass(kRootClassName, HostGroupKind::Object, nullptr);
    DefineClass("nonvisualobject", {}, kRootClassName);
    DefineClass("structure", {}, kRootClassName);
    DefineClass("runtimeerror", {"string text"});
}

Runtime::~Runtime() {
    session_->Close();
    const std::vector<std::string> faults = TakeFaults();
    for (const std::string& fault : faults) std::fprintf(stderr, "runtime: %s\n", fault.c_str());
    if (!faults.empty()) std::abort();
}

void Runtime::LoadExtension(const std::string& libraryName, std::string_view moreClasses) {
    const platform::Library& library = extensions_.emplace_back(libraryName);
    if (!library) throw ScriptError("cannot load " + libraryName);
    if (FindExport<GetVersionFunction>(library, "VQX_GetVersion", 0)() != kNativeInterfaceVersion)
        throw ScriptError(libraryName + " was built for another version");

    auto* factory = FindExport<CreateNonVisualObjectFunction>(library, "VQX_CreateNonVisualObject", 16);
    const char16_t* description = FindExport<GetDescriptionFunction>(library, "VQX_GetDescription", 0)();
    DefineNativeClasses(platform::Utf16ToUtf8(description), factory);
    DefineNativeClasses(moreClasses, factory);
}

void Runtime::DefineNativeClasses(std::string_view description, CreateNonVisualObjectFunction* factory) {
    for (const ClassDeclaration& declaration : ParseDescription(description))
        DefineClass(declaration.name, {}, declaration.base).BindToNative(factory, declaration.functions);
}

ScriptClass& Runtime::DefineProxy(std::string_view name) {
    return Define(name, HostGroupKind::Proxy, "nonvisualobject", {});
}

ScriptClass& Runtime::DefineStructure(std::string_view name, std::initializer_list<std::string_view> fields) {
    return Define(name, HostGroupKind::Structure, "structure", fields);
}

ScriptClass& Runtime::DefineClass(std::string_view name, std::initializer_list<std::string_view> fields,
                                  std::string_view base) {
    return Define(name, HostGroupKind::Object, base, fields);
}

ScriptClass& Runtime::Define(std::string_view name, HostGroupKind kind, std::string_view base,
                             std::initializer_list<std::string_view> fields) {
    ScriptClass& scriptClass = session_->AddClass(name, kind, session_->ClassNamed(base).get());
    for (const std::string_view field : fields) scriptClass.Field(field);
    return scriptClass;
}

Object Runtime::Create(std::string_view className,
                       std::initializer_list<std::pair<std::string_view, Value>> fields) {
    const std::optional<Object> object = session_->Instantiate(session_->ClassNamed(className));
    if (!object) throw ScriptError("the extension made no " + std::string(className));
    for (const auto& [name, value] : fields) object->Set(name, value);
    return *object;
}

HostSession& Runtime::Host() {
    return *session_;
}

HostObject Runtime::HandleOf(const Object& object) {
    return session_->Books().ToRaw<HostObject, Object>(object);
}

void Runtime::FailAllocation(std::size_t skipped) {
    session_->Books().FailAllocation(skipped);
}

bool Runtime::AllocationFailed() const {
    return session_->Books().AllocationFailed();
}

std::vector<std::string> Runtime::TakeFaults() {
    return session_->Books().TakeFaults();
}

}  // namespace vq::standin
