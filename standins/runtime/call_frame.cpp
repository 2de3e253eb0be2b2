#include "standins/runtime/call_frame.h"

namespace vq::standin {

HostResult Variable::CopyFrom(const Variable& source) {
    return Store(value_, type_, source.value_);
}

HostValueType Variable::ValueType() {
    return value_.IsNull() ? type_.code : value_.Type();
}

HostBool Variable::HoldsArray() {
    return ToHostBool(type_.isArray || value_.TryAs<Array>() != nullptr);
}

HostBool Variable::HoldsObject() {
    return ToHostBool(ValueType() == HostValueType::Object);
}

HostBool Variable::HoldsNull() {
    return ToHostBool(value_.IsNull());
}

HostClass Variable::ObjectClass() {
    const auto* object = value_.TryAs<Object>();
    return object != nullptr ? object->Data().scriptClass->Handle() : nullptr;
}

HostResult Variable::MakeNull() {
    value_ = kNull;
    return HostResult::Ok;
}

HostResult Variable::WriteText(const char16_t* text) {
    return Store(value_, type_, books_.NewText(text), HostResult::OutOfMemory);
}

CallFrame::CallFrame(Ledger& books, const FunctionDeclaration& function)
    : books_(books), result_(books, function.result, kNull), info_{this, &result_, nullptr} {
    arguments_.reserve(function.parameters.size());
    for (const VariableDeclaration& parameter : function.parameters)
        arguments_.emplace_back(books, parameter.type, parameter.type.InitialValue());
}

std::int32_t CallFrame::Count() {
    return static_cast<std::int32_t>(arguments_.size());
}

HostValue* CallFrame::At(std::int32_t index) {
    if (index >= 0 && index < Count()) return &arguments_[static_cast<std::size_t>(index)];
    books_.Fault("no argument " + std::to_string(index));
    return nullptr;
}

}  // namespace vq::standin
