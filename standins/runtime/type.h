// The declared type of a variable, and what it takes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "standins/runtime/value.h"

namespace vq::standin {

struct Type {
    // A built-in type's name; any other name is taken for a class.
    static Type Named(std::string_view name);

    // `value` as a variable of this type would hold it; none when the variable cannot take it.
    std::optional<Value> TryConvert(Value value) const;
    // The same, but throws ScriptError.
    Value Convert(const Value& value) const;
    // What a new variable holds: zero or empty, and null for an object or an untyped variable.
    Value InitialValue() const;

    HostValueType code = HostValueType::Untyped;
    std::string name = "any";  // in lower case
    bool isArray = false;
    std::optional<std::size_t> bound;
};

// The script language knows no case in names.
std::string Lowered(std::string_view name);

std::string_view TypeName(HostValueType code);
// The letter that stands for the type in a function's signature.
char SignatureLetter(HostValueType code);

}  // namespace vq::standin
