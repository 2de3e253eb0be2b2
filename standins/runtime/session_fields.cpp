// The fields of objects.
#include "standins/runtime/session.h"

namespace vq::standin {

const Type& Session::TypeOfField(HostClass hostClass, HostFieldId field) {
    static const Type kUntyped;
    const std::vector<ScriptClass::FieldEntry>& fields = ResolveClass(hostClass)->Fields();
    if (field < fields.size()) return fields[field].declaration.type;
    books_.Fault("no such field id");
    return kUntyped;
}

Value* Session::FindField(HostObject object, HostFieldId field) {
    const auto* owner = books_.Resolve<Object>(object);
    if (owner == nullptr) return nullptr;
    if (field < owner->Data().fields.size()) return &owner->Data().fields[field];
    books_.Fault("no such field id");
    return nullptr;
}

const Value& Session::ReadField(HostObject object, HostFieldId field, HostBool* isNull) {
    const Value* value = FindField(object, field);
    *isNull = ToHostBool(value == nullptr || value->IsNull());
    return value != nullptr ? *value : kNull;
}

HostResult Session::WriteField(HostObject object, HostFieldId field, std::optional<Value> value,
                               HostResult ifNone) {
    Value* variable = FindField(object, field);
    if (variable == nullptr) return HostResult::InvalidArgument;
    return Store(*variable, TypeOfField(ClassOfObject(object), field), std::move(value), ifNone);
}

HostFieldId Session::LookupField(HostClass hostClass, const char16_t* name) {
    return ResolveClass(hostClass)->FindField(name);
}

HostValueType Session::FieldType(HostClass hostClass, HostFieldId field) {
    return TypeOfField(hostClass, field).code;
}

HostBool Session::FieldIsArray(HostClass hostClass, HostFieldId field) {
    return ToHostBool(TypeOfField(hostClass, field).isArray);
}

HostBool Session::FieldIsObject(HostClass hostClass, HostFieldId field) {
    return ToHostBool(FieldType(hostClass, field) == HostValueType::Object);
}

HostBool Session::FieldHoldsNull(HostObject object, HostFieldId field) {
    HostBool isNull = 0;
    ReadField(object, field, &isNull);
    return isNull;
}

HostResult Session::NullField(HostObject object, HostFieldId field) {
    return WriteField(object, field, kNull, HostResult::InvalidArgument);
}

HostResult Session::WriteFieldText(HostObject object, HostFieldId field, const char16_t* text) {
    return WriteField(object, field, books_.NewText(text), HostResult::OutOfMemory);
}

}  // namespace vq::standin
