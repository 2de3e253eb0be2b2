// Script values as a C++ program sees them. Arrays and objects are references: copies share one instance.
#pragma once

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/host_types.h"

namespace vq::standin {

class Value;
struct Argument;
struct ArrayData;
struct ObjectData;

// An unknown name, a value of the wrong type, a bad declaration, or a native call that gave up.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Decimal {
    std::string text = "0";
    bool operator==(const Decimal&) const = default;
};

struct Blob {
    std::string bytes;
    bool operator==(const Blob&) const = default;
};

struct Date {
    std::int16_t year = 1900;
    std::int16_t month = 1;
    std::int16_t day = 1;
    bool operator==(const Date&) const = default;
};

struct Time {
    std::int16_t hour = 0;
    std::int16_t minute = 0;
    double seconds = 0;
    bool operator==(const Time&) const = default;
};

struct DateTime {
    Date date;
    Time time;
    bool operator==(const DateTime&) const = default;
};

class Array {
public:
    // `itemType` is a type or class name: Array("long", {1, kNull, 3}).
    Array(std::string_view itemType, const std::vector<Value>& items);
    static Array Bounded(std::string_view itemType, const std::vector<Value>& items);

    const std::deque<Value>& Items() const;
    ArrayData& Data() const { return *data_; }

    // The same item type and equal items.
    bool operator==(const Array& other) const;

private:
    std::shared_ptr<ArrayData> data_;
};

// Its native half is released with the last reference, or with the runtime if that goes first.
class Object {
public:
    explicit Object(std::shared_ptr<ObjectData> data) : data_(std::move(data)) {}

    const std::string& ClassName() const;
    Value Get(std::string_view field) const;
    void Set(std::string_view field, const Value& value) const;

    // Calls the function of that name and argument count. Throws RaisedException when it raises one.
    Value Call(std::string_view function) const;
    Value Call(std::string_view function, const std::vector<Argument>& arguments) const;
    // Calls the native half as no compiled script could: any id, with untyped arguments and result.
    Value CallById(HostMethodId method, const std::vector<Argument>& arguments) const;

    ObjectData& Data() const { return *data_; }

    // The same class and equal fields.
    bool operator==(const Object& other) const;

private:
    std::shared_ptr<ObjectData> data_;
};

// The C++ type says which script type it is: std::int16_t is an integer, std::int32_t a long, float a real,
// and so on. Narrow texts are UTF-8. A number converts to the type of the variable that takes it, if it fits.
class Value {
public:
    using Data = std::variant<std::monostate, std::int16_t, std::int32_t, float, double, Decimal,
                              std::u16string, bool, std::uint16_t, std::uint32_t, Blob, Date, Time, DateTime,
                              std::int64_t, std::uint8_t, Object, Array>;

    // Null.
    Value() = default;
    // NOLINTBEGIN(google-explicit-constructor): values are written as literals.
    template <typename T>
    requires(!std::is_same_v<T, Value> && std::is_constructible_v<Data, std::in_place_type_t<T>, T>)
        Value(T value)
        : data_(std::in_place_type<T>, std::move(value)) {}
    Value(const char16_t* text) : data_(std::u16string(text)) {}
    Value(const char* text);
    Value(const std::string& text);
    // NOLINTEND(google-explicit-constructor)

    bool IsNull() const { return data_.index() == 0; }
    // Untyped for null; for an array, the type of its items.
    HostValueType Type() const;

    template <typename T>
    const T* TryAs() const {
        return std::get_if<T>(&data_);
    }
    template <typename T>
    T* TryAs() {
        return std::get_if<T>(&data_);
    }
    // Throws ScriptError when the value is of another type.
    template <typename T>
    const T& As() const {
        if (const T* value = TryAs<T>()) return *value;
        throw ScriptError("unexpected value " + Describe());
    }
    // A string, in UTF-8.
    std::string Text() const;

    const Data& Variant() const { return data_; }
    // For messages: `long 5`, `string "five"`, `null`.
    std::string Describe() const;

    bool operator==(const Value&) const = default;

private:
    Data data_;
};

inline const Value kNull;

std::ostream& operator<<(std::ostream& out, const Value& value);

// A value to pass, or with Ref() a variable that also receives what the function leaves in it.
struct Argument {
    template <typename T>
    requires(!std::is_same_v<T, Argument>) Argument(T passed)
        : value(std::move(passed)) {}  // NOLINT(google-explicit-constructor)

    Value value;
    Value* variable = nullptr;
};

inline Argument Ref(Value& variable) {
    Argument argument(variable);
    argument.variable = &variable;
    return argument;
}

// An exception that a function raised in the script. what() is its "text" field.
class RaisedException : public std::runtime_error {
public:
    explicit RaisedException(Object thrown);
    const Object& Thrown() const { return thrown_; }

private:
    Object thrown_;
};

}  // namespace vq::standin
