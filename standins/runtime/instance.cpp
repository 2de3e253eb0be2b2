#include "standins/runtime/instance.h"

#include "platform/text.h"
#include "standins/runtime/session.h"

namespace vq::standin {
namespace {

Session& SessionOf(const ObjectData& object) {
    if (object.session == nullptr) throw ScriptError("the object has outlived its runtime");
    return *object.session;
}

HostFieldId FieldOf(const ObjectData& object, std::string_view name) {
    const HostFieldId field = object.scriptClass->FindField(platform::Utf8ToUtf16(name));
    if (field == kNoField)
        throw ScriptError(object.scriptClass->Name() + " has no field " + std::string(name));
    return field;
}

Value CallDeclared(const Object& object, HostMethodId method, const FunctionDeclaration& function,
                   const std::vector<Argument>& arguments) {
    Session& session = SessionOf(object.Data());
    CallFrame frame(session.Books(), function);
    for (std::size_t i = 0; i < arguments.size(); ++i) frame.SetArgument(i, arguments[i].value);

    const HostResult result = session.Invoke(object, method, frame.Info());
    session.Books().Settle();
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (arguments[i].variable != nullptr) *arguments[i].variable = frame.ArgumentValue(i);
    session.ThrowIfRaised();
    if (result != HostResult::Ok) throw ScriptError("a native call of " + object.ClassName() + " failed");
    return frame.ResultValue();
}

}  // namespace

Array::Array(std::string_view itemType, const std::vector<Value>& items)
    : data_(std::make_shared<ArrayData>()) {
    data_->itemType = Type::Named(itemType);
    for (const Value& item : items) data_->items.push_back(data_->itemType.Convert(item));
}

Array Array::Bounded(std::string_view itemType, const std::vector<Value>& items) {
    Array array(itemType, items);
    array.data_->bounded = true;
    return array;
}

const std::deque<Value>& Array::Items() const {
    return data_->items;
}

bool Array::operator==(const Array& other) const {
    return data_->itemType.name == other.data_->itemType.name && Items() == other.Items();
}

ObjectData::ObjectData(Session& owner, std::shared_ptr<const ScriptClass> ofClass)
    : session(&owner), scriptClass(std::move(ofClass)) {
    for (const ScriptClass::FieldEntry& field : scriptClass->Fields())
        fields.push_back(field.initial ? *field.initial : field.declaration.type.InitialValue());
    session->Register(*this);
}

ObjectData::~ObjectData() {
    if (session != nullptr) session->Unregister(*this);
}

const std::string& Object::ClassName() const {
    return data_->scriptClass->Name();
}

Value Object::Get(std::string_view field) const {
    return data_->fields[FieldOf(*data_, field)];
}

void Object::Set(std::string_view field, const Value& value) const {
    const HostFieldId id = FieldOf(*data_, field);
    data_->fields[id] = data_->scriptClass->Fields()[id].declaration.type.Convert(value);
}

Value Object::Call(std::string_view function) const {
    return Call(function, {});
}

Value Object::Call(std::string_view function, const std::vector<Argument>& arguments) const {
    const HostMethodId method = data_->scriptClass->FindFunction(function, arguments.size());
    if (method == kNoMethod)
        throw ScriptError(ClassName() + " has no function " + std::string(function) + " for these arguments");
    return CallDeclared(*this, method, data_->scriptClass->Functions()[method].declaration, arguments);
}

Value Object::CallById(HostMethodId method, const std::vector<Argument>& arguments) const {
    FunctionDeclaration untyped;
    untyped.parameters.resize(arguments.size());
    return CallDeclared(*this, method, untyped, arguments);
}

bool Object::operator==(const Object& other) const {
    return data_ == other.data_ || (ClassName() == other.ClassName() && data_->fields == other.data_->fields);
}

}  // namespace vq::standin
