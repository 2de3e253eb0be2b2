#include "standins/runtime/ledger.h"

namespace vq::standin {
namespace {

std::uintptr_t* RememberedHandle(const Value& value) {
    if (const auto* object = value.TryAs<Object>()) return &object->Data().handle;
    if (const auto* array = value.TryAs<Array>()) return &array->Data().handle;
    return nullptr;
}

// An array may be passed to several sessions, each with its own numbers.
bool IsSameInstance(const Value* held, const std::uintptr_t* remembered) {
    return held != nullptr && RememberedHandle(*held) == remembered;
}

}  // namespace

bool Ledger::Allocate() {
    if (!allocationsBeforeFailure_ || (*allocationsBeforeFailure_)-- > 0) return true;
    allocationsBeforeFailure_.reset();
    allocationFailed_ = true;
    return false;
}

void Ledger::FailAllocation(std::size_t skipped) {
    allocationsBeforeFailure_ = skipped;
    allocationFailed_ = false;
}

std::uintptr_t Ledger::NewHandle(Value value) {
    const std::uintptr_t handle = firstHandle_ + handles_.size();
    if (std::uintptr_t* remembered = RememberedHandle(value)) {
        if (IsSameInstance(Find(*remembered), remembered)) return *remembered;
        *remembered = handle;
    }
    handles_.push_back(std::move(value));
    return handle;
}

Value* Ledger::Find(std::uintptr_t handle) {
    const std::uintptr_t index = handle - firstHandle_;
    return index < handles_.size() ? &handles_[index] : nullptr;
}

void Ledger::Lend(const void* key, std::string_view what, std::shared_ptr<void> owner) {
    loans_[key] = {what, std::move(owner)};
}

void Ledger::TakeBack(const void* key, std::string_view what) {
    const auto loan = loans_.find(key);
    if (loan == loans_.end() || loan->second.what != what) {
        Fault(std::string(what) + " given back twice, or never given out");
        return;
    }
    loans_.erase(loan);
}

void Ledger::Settle() {
    for (const auto& [key, loan] : loans_) Fault(std::string(loan.what) + " never given back");
    loans_.clear();
    firstHandle_ += handles_.size();
    handles_.clear();
}

std::optional<Value> Ledger::NewText(const char16_t* text) {
    if (text == nullptr) Fault("null text");
    if (text == nullptr || !Allocate()) return std::nullopt;
    return Value(text);
}

HostResult Store(Value& variable, const Type& type, std::optional<Value> value, HostResult ifNone) {
    if (!value) return ifNone;
    const bool takesAnyType = value->IsNull() || type.code == HostValueType::Untyped;
    if (!takesAnyType && value->Type() != type.code) return HostResult::TypeMismatch;
    value = type.TryConvert(std::move(*value));
    if (!value) return HostResult::TypeMismatch;
    variable = std::move(*value);
    return HostResult::Ok;
}

}  // namespace vq::standin
