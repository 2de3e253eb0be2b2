#pragma once

#include <vector>

#include "sdk/host_value.h"
#include "standins/runtime/ledger.h"

namespace vq::standin {

// An argument or a result, as an extension sees it.
class Variable final : public HostValue {
public:
    Variable(Ledger& books, Type type, Value value)
        : books_(books), type_(std::move(type)), value_(std::move(value)) {}

    const Value& Get() const { return value_; }
    void Set(const Value& value) { value_ = type_.Convert(value); }
    HostResult CopyFrom(const Variable& source);

    HostValueType VQ_CALL ValueType() override;
    HostBool VQ_CALL HoldsArray() override;
    HostBool VQ_CALL HoldsObject() override;
    HostBool VQ_CALL HoldsNull() override;
    HostClass VQ_CALL ObjectClass() override;
    HostResult VQ_CALL MakeNull() override;
    HostResult VQ_CALL WriteText(const char16_t* text) override;

#define VQ_VALUE_SLOTS(Name, Raw, Stored)                           \
    Raw VQ_CALL Read##Name() override {                             \
        return books_.ToRaw<Raw, Stored>(value_);                   \
    }                                                               \
    HostResult VQ_CALL Write##Name(Raw value) override {            \
        return Store(value_, type_, books_.FromRaw<Stored>(value)); \
    }
    VQ_FOR_EACH_VARIABLE_TYPE(VQ_VALUE_SLOTS)
#undef VQ_VALUE_SLOTS

private:
    Ledger& books_;
    Type type_;
    Value value_;
};

// The variables of one call. The arguments start with the initial values of their types, the result as null.
class CallFrame final : public HostArgumentList {
public:
    CallFrame(Ledger& books, const FunctionDeclaration& function);
    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;
    ~CallFrame() = default;

    HostCallInfo& Info() { return info_; }
    void SetArgument(std::size_t index, const Value& value) { arguments_.at(index).Set(value); }
    const Value& ArgumentValue(std::size_t index) const { return arguments_.at(index).Get(); }
    const Value& ResultValue() const { return result_.Get(); }

    std::int32_t VQ_CALL Count() override;
    HostValue* VQ_CALL At(std::int32_t index) override;

private:
    Ledger& books_;
    std::vector<Variable> arguments_;
    Variable result_;
    HostCallInfo info_;
};

}  // namespace vq::standin
