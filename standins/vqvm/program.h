// The programs that the scripted machine runs: plain data, with just enough behaviour to be debugged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/vm_debug_records.h"

namespace vq::standin::vm {

// The type of every object is this plus its place in `Program::objects`.
inline constexpr std::uint16_t kFirstClassType = 0x8000;

struct Value {
    VmType type = VmType::Long;
    std::int64_t integer = 0;
    double real = 0;
    std::optional<std::u16string> text;  // Also how a decimal, a date or a time is formatted.
    std::optional<std::size_t> object;   // For a class type; nothing is the null reference.
    std::vector<VmBounds> bounds;        // Not empty for an array.
    std::vector<Value> elements;
};

inline Value ObjectValue(std::size_t object) {
    return {.type = static_cast<VmType>(kFirstClassType + object), .object = object};
}

struct Variable {
    std::u16string name;
    Value value;
    std::uint32_t attributes = 0;
    const char16_t* text1 = nullptr;
    const char16_t* text2 = nullptr;
    std::array<std::uint16_t, 3> words{};
};
using Variables = std::vector<Variable>;

struct Object {
    std::u16string className;
    Variables variables;
    std::optional<std::size_t> parent;
};

struct Statement {
    std::uint16_t line = 0;
    std::u16string increments;           // The name of a number that it raises by one, if any.
    std::optional<std::uint32_t> calls;  // The id of a routine that it then calls.
    bool generated = false;              // It has no place in the source, although a step can end at it.
};

struct Routine {
    std::uint32_t id = 0;
    const char16_t* group = nullptr;
    const char16_t* className = nullptr;
    Variables locals;
    std::vector<Statement> statements;
};

struct Program {
    std::u16string package;
    std::u16string component;
    const char16_t* applicationFile = nullptr;
    std::vector<Routine> routines;  // A call of the component runs the first.
    std::vector<Object> objects;    // The first, if any, is the component's own.
    std::optional<Variables> globals;
    std::optional<Variables> shared;
    Variables systemGlobals;  // Found by name like the globals, but not listed with them.
};

}  // namespace vq::standin::vm
