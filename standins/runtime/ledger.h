#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standins/runtime/instance.h"

namespace vq::standin {

// The books of one session: which handles are live, what an extension has borrowed, which allocation is to
// fail, and every breach of the interface's rules.
class Ledger {
public:
    void Fault(std::string what) { faults_.push_back(std::move(what)); }
    std::vector<std::string> TakeFaults() { return std::exchange(faults_, {}); }

    // Counts one allocation; false when it is the one that is to fail.
    bool Allocate();
    void FailAllocation(std::size_t skipped);
    bool AllocationFailed() const { return allocationFailed_; }

    // Handles are numbers that are never used twice, so a stale one is always noticed.
    std::uintptr_t NewHandle(Value value);
    template <typename T>
    T* Resolve(const void* handle) {
        Value* value = Find(reinterpret_cast<std::uintptr_t>(handle));
        T* typed = value != nullptr ? value->TryAs<T>() : nullptr;
        if (typed == nullptr)
            Fault(handle == nullptr ? "null handle" : "stale handle, or one of another type");
        return typed;
    }

    // Hands out something that must be given back under `key`, once.
    void Lend(const void* key, std::string_view what, std::shared_ptr<void> owner);
    void TakeBack(const void* key, std::string_view what);

    // The end of a native call: all handles die, and what is still borrowed has leaked.
    void Settle();

    // A value in the form that the interface gives it, and back. `Stored` is its alternative of Value.
    template <typename Raw, typename Stored>
    Raw ToRaw(const Value& value) {
        const Stored* stored = value.TryAs<Stored>();
        if (stored == nullptr) {
            if (!value.IsNull()) Fault("read of " + value.Describe() + " as another type");
            return Raw{};
        }
        if constexpr (std::is_pointer_v<Raw>) {
            return reinterpret_cast<Raw>(NewHandle(value));  // NOLINT(performance-no-int-to-ptr)
        } else {
            return *stored;
        }
    }
    template <typename Stored, typename Raw>
    std::optional<Value> FromRaw(Raw raw) {
        if constexpr (std::is_pointer_v<Raw>) {
            const Stored* stored = Resolve<Stored>(raw);
            return stored != nullptr ? std::optional<Value>(*stored) : std::nullopt;
        } else {
            return Value(static_cast<Stored>(raw));
        }
    }

    // A new string; none when that allocation fails.
    std::optional<Value> NewText(const char16_t* text);

private:
    struct Loan {
        std::string_view what;
        std::shared_ptr<void> owner;
    };

    Value* Find(std::uintptr_t handle);

    std::vector<std::string> faults_;
    std::optional<std::size_t> allocationsBeforeFailure_;
    bool allocationFailed_ = false;
    std::uintptr_t firstHandle_ = 1;
    std::deque<Value> handles_;
    std::map<const void*, Loan> loans_;
};

// Stores `value` in a variable of `type`, as a write through the interface does: nothing is converted.
HostResult Store(Value& variable, const Type& type, std::optional<Value> value,
                 HostResult ifNone = HostResult::InvalidArgument);

// The value types of the interface: the name in its operations, its form there, and its form in a Value.
#define VQ_FOR_EACH_ITEM_TYPE(X)            \
    X(Integer, std::int16_t, std::int16_t)  \
    X(Long, std::int32_t, std::int32_t)     \
    X(Real, float, float)                   \
    X(Double, double, double)               \
    X(Decimal, HostDecimal, Decimal)        \
    X(String, HostString, std::u16string)   \
    X(Boolean, HostBool, bool)              \
    X(UInt, std::uint16_t, std::uint16_t)   \
    X(ULong, std::uint32_t, std::uint32_t)  \
    X(Blob, HostBlob, Blob)                 \
    X(Date, HostDate, Date)                 \
    X(Time, HostTime, Time)                 \
    X(DateTime, HostDateTime, DateTime)     \
    X(LongLong, std::int64_t, std::int64_t) \
    X(Byte, std::uint8_t, std::uint8_t)     \
    X(Object, HostObject, Object)
#define VQ_FOR_EACH_VARIABLE_TYPE(X) VQ_FOR_EACH_ITEM_TYPE(X) X(Array, HostArray, Array)

}  // namespace vq::standin
