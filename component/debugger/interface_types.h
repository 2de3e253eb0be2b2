// The types of the CORBA interface VQDebugger::VQDebugBroker125. A record's `Fields` ties its members in wire
// order, and an enumeration travels as its underlying type.
#pragma once

#include <cstdint>
#include <tuple>

#include "component/debugger/orb_sequence.h"
#include "component/debugger/orb_string.h"

namespace vq::kst {

using StringSequence = OrbSequence<OrbString>;
using ulongSequence = OrbSequence<std::uint32_t>;
using shortSequence = OrbSequence<std::int16_t>;

// Where a variable is looked for, or was found.
enum class VariableScope : char {
    Any = 0,
    Global = 1,
    Shared = 2,
    Local = 3,
    Instance = 4,
    Parent = 5,
};

// Which variables `GetRemoteVars` lists.
enum class VariableCategory : std::uint16_t {
    Application = 0,  // The globals, and then the application's own global variable.
    Globals = 2,
    Instance = 11,
    Parent = 12,
    Locals = 13,
    Shared = 18,
};

// A place in the source.
struct CVQ_SourceLocation {
    static constexpr const char* kIdlName = "VQDebugger::CVQ_SourceLocation";

    static auto Fields(auto& self) {
        return std::tie(self.groupName, self.className, self.routineId, self.breakpointId, self.reserved,
                        self.line);
    }

    OrbString groupName;
    OrbString className;
    std::uint32_t routineId = 0;
    std::uint32_t breakpointId = 0;
    std::uint32_t reserved = 0;
    std::uint16_t line = 0;
};
using CVQ_SourceLocationSequence = OrbSequence<CVQ_SourceLocation>;

// One variable. `valueFlags` and `valueType` say which of the value fields is filled.
struct CVQ_RemoteVar {
    static constexpr const char* kIdlName = "VQDebugger::CVQ_RemoteVar";

    static auto Fields(auto& self) {
        return std::tie(self.index, self.text1, self.name, self.ulongValue, self.longValue, self.uintValue,
                        self.intValue, self.valueText, self.boolValue, self.byteValue, self.doubleValue,
                        self.longlongValue, self.realValue, self.valueFlags, self.valueType, self.text2,
                        self.word1, self.word2, self.word3, self.attributes, self.dimensions,
                        self.upperBounds, self.lowerBounds);
    }

    std::uint16_t index = 0;
    OrbString text1;
    OrbString name;
    std::uint32_t ulongValue = 0;  // For an object or an array, its `ValueId`.
    std::int32_t longValue = 0;
    std::uint16_t uintValue = 0;
    std::int16_t intValue = 0;
    OrbString valueText;
    bool boolValue = false;
    std::uint8_t byteValue = 0;
    double doubleValue = 0;
    std::int64_t longlongValue = 0;
    float realValue = 0;
    std::uint16_t valueFlags = 0;
    std::uint16_t valueType = 0;
    OrbString text2;
    std::uint16_t word1 = 0;
    std::uint16_t word2 = 0;
    std::uint16_t word3 = 0;
    std::uint32_t attributes = 0;
    std::uint16_t dimensions = 0;
    shortSequence upperBounds;
    shortSequence lowerBounds;
};
using CVQ_RemoteVarSequence = OrbSequence<CVQ_RemoteVar>;

}  // namespace vq::kst
