// Classes, objects and calls.
#include "platform/text.h"
#include "standins/runtime/session.h"

namespace vq::standin {
namespace {

constexpr std::string_view kPreparedCall = "a prepared call";

}  // namespace

ScriptClass& Session::AddClass(std::string_view name, HostGroupKind kind, const ScriptClass* base) {
    auto scriptClass = std::make_shared<ScriptClass>(name, kind, base);
    if (!classesByName_.emplace(scriptClass->WideName(), scriptClass).second)
        throw ScriptError("there already is a class " + scriptClass->Name());
    classesByHandle_.emplace(scriptClass->Handle(), scriptClass);
    return *scriptClass;
}

std::shared_ptr<const ScriptClass> Session::ClassNamed(std::string_view name) const {
    const auto found = classesByName_.find(platform::AsciiLowered(platform::Utf8ToUtf16(name)));
    if (found == classesByName_.end()) throw ScriptError("there is no class " + std::string(name));
    return found->second;
}

std::shared_ptr<const ScriptClass> Session::ResolveClass(const void* handle) {
    const auto found = classesByHandle_.find(handle);
    if (found != classesByHandle_.end()) return found->second;
    books_.Fault("no such class or group handle");
    return ClassNamed(kRootClassName);
}

std::optional<Object> Session::Instantiate(std::shared_ptr<const ScriptClass> scriptClass) {
    Object object(std::make_shared<ObjectData>(*this, std::move(scriptClass)));
    const ScriptClass& ofClass = *object.Data().scriptClass;
    if (ofClass.NativeFactory() == nullptr) return object;

    IVQX_NonVisualObject* native = nullptr;
    ofClass.NativeFactory()(this, books_.ToRaw<HostObject, Object>(object), ofClass.WideName().c_str(),
                            &native);
    if (native == nullptr) return std::nullopt;
    object.Data().native.reset(native);
    return object;
}

HostResult Session::Invoke(const Object& object, HostMethodId method, HostCallInfo& call) {
    const ObjectData& data = object.Data();
    if (!data.marshaler && !data.native)
        throw ScriptError("nothing performs the functions of " + object.ClassName());

    HostObject handle = books_.ToRaw<HostObject, Object>(object);
    const char16_t* alias = data.marshaler ? data.scriptClass->Functions().at(method).alias.c_str() : nullptr;
    return data.marshaler ? data.marshaler->ForwardCall(this, handle, alias, &call)
                          : data.native->HandleCall(this, handle, method, &call);
}

void Session::ThrowIfRaised() {
    if (std::optional<Object> raised = std::exchange(raised_, std::nullopt)) throw RaisedException(*raised);
}

void Session::Close() {
    books_.Settle();
    raised_.reset();
    std::vector<std::shared_ptr<ObjectData>> survivors;
    for (ObjectData* object : std::exchange(objects_, {})) survivors.push_back(object->shared_from_this());
    for (const std::shared_ptr<ObjectData>& object : survivors) {
        object->session = nullptr;
        object->marshaler.reset();
        object->native.reset();
        for (Value& field : object->fields)
            if (field.Type() == HostValueType::Object) field = kNull;
    }
}

HostClass Session::ClassOfObject(HostObject object) {
    const auto* resolved = books_.Resolve<Object>(object);
    return resolved != nullptr ? resolved->Data().scriptClass->Handle() : nullptr;
}

const char16_t* Session::ClassName(HostClass hostClass) {
    return ResolveClass(hostClass)->WideName().c_str();
}

HostClass Session::SuperclassOf(HostClass hostClass) {
    const ScriptClass* base = ResolveClass(hostClass)->Base();
    return base != nullptr ? base->Handle() : nullptr;
}

// Every class is alone in a group of its own name.
HostGroup Session::LookupGroup(const char16_t* name, HostGroupKind kind) {
    const auto found = classesByName_.find(platform::AsciiLowered(name));
    if (found == classesByName_.end() || found->second->Kind() != kind) return nullptr;
    return reinterpret_cast<HostGroup>(found->second->Handle());
}

HostClass Session::LookupClass(HostGroup group, const char16_t* name) {
    if (group == nullptr) return nullptr;
    const auto member = ResolveClass(group);
    return platform::EqualsIgnoringCase(member->WideName(), name) ? member->Handle() : nullptr;
}

HostObject Session::CreateOfKind(HostClass hostClass, bool proxy) {
    if (hostClass == nullptr) return nullptr;
    auto scriptClass = ResolveClass(hostClass);
    if ((scriptClass->Kind() == HostGroupKind::Proxy) != proxy)
        books_.Fault("wrong way to create " + scriptClass->Name());
    const std::optional<Object> object = Instantiate(std::move(scriptClass));
    return object ? Make<HostObject>(*object) : nullptr;
}

HostObject Session::CreateObject(HostClass hostClass) {
    return CreateOfKind(hostClass, /*proxy=*/false);
}

HostObject Session::CreateProxy(HostClass hostClass) {
    return CreateOfKind(hostClass, /*proxy=*/true);
}

HostResult Session::AttachMarshaler(HostObject proxy, IVQX_Marshaler* marshaler) {
    const auto* object = books_.Resolve<Object>(proxy);
    if (object == nullptr || marshaler == nullptr) return HostResult::InvalidArgument;
    if (!books_.Allocate()) return HostResult::OutOfMemory;
    object->Data().marshaler.reset(marshaler);
    return HostResult::Ok;
}

HostMethodId Session::LookupMethod(HostClass hostClass, const char16_t* name, HostRoutineKind /*kind*/,
                                   const char16_t* signature, HostBool /*publicOnly*/) {
    return ResolveClass(hostClass)->FindFunctionBySignature(platform::Utf16ToUtf8(name),
                                                            platform::Utf16ToUtf8(signature));
}

HostResult Session::PrepareCall(HostClass hostClass, HostMethodId method, HostCallInfo* call) {
    const auto scriptClass = ResolveClass(hostClass);
    if (method >= scriptClass->Functions().size()) {
        books_.Fault("no such method id");
        return HostResult::InvalidArgument;
    }
    if (!books_.Allocate()) return HostResult::OutOfMemory;

    auto frame = std::make_shared<CallFrame>(books_, scriptClass->Functions()[method].declaration);
    *call = frame->Info();
    books_.Lend(call->arguments, kPreparedCall, std::move(frame));
    return HostResult::Ok;
}

HostResult Session::CallMethod(HostObject object, HostMethodId method, HostCallInfo* call) {
    const auto* target = books_.Resolve<Object>(object);
    return target != nullptr ? Invoke(*target, method, *call) : HostResult::InvalidArgument;
}

void Session::ReleaseCall(HostCallInfo* call) {
    books_.TakeBack(call->arguments, kPreparedCall);
}

HostResult Session::CopyValue(HostValue* target, HostValue* source) {
    return static_cast<Variable*>(target)->CopyFrom(*static_cast<Variable*>(source));
}

void Session::RaiseException(HostObject exception) {
    if (raised_) books_.Fault("two exceptions raised in one call");
    if (const auto* object = books_.Resolve<Object>(exception)) raised_ = *object;
}

}  // namespace vq::standin
