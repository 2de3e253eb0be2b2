// The debugger's records and events as an IDE sees them. They are declared apart from the module's own, so
// that the two sides check each other.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace vq::standin {

struct Location {
    auto Fields() { return std::tie(group, className, routineId, breakpointId, reserved, line); }
    bool operator==(const Location&) const = default;

    std::string group;
    std::string className;
    std::uint32_t routineId = 0;
    std::uint32_t breakpointId = 0;
    std::uint32_t reserved = 0;
    std::uint16_t line = 0;
};

struct RemoteVar {
    auto Fields() {
        return std::tie(index, text1, name, ulongValue, longValue, uintValue, intValue, valueText, boolValue,
                        byteValue, doubleValue, longlongValue, realValue, valueFlags, valueType, text2, word1,
                        word2, word3, attributes, dimensions, upperBounds, lowerBounds);
    }
    bool operator==(const RemoteVar&) const = default;

    std::uint16_t index = 0;
    std::string text1;
    std::string name;
    std::uint32_t ulongValue = 0;
    std::int32_t longValue = 0;
    std::uint16_t uintValue = 0;
    std::int16_t intValue = 0;
    std::string valueText;
    bool boolValue = false;
    std::uint8_t byteValue = 0;
    double doubleValue = 0;
    std::int64_t longlongValue = 0;
    float realValue = 0;
    std::uint16_t valueFlags = 0;
    std::uint16_t valueType = 0;
    std::string text2;
    std::uint16_t word1 = 0;
    std::uint16_t word2 = 0;
    std::uint16_t word3 = 0;
    std::uint32_t attributes = 0;
    std::uint16_t dimensions = 0;
    std::vector<std::int16_t> upperBounds;
    std::vector<std::int16_t> lowerBounds;
};

enum class Scope : char { Any = 0, Global = 1, Shared = 2, Local = 3, Instance = 4, Parent = 5 };

enum class Category : std::uint16_t {
    Application = 0,
    Globals = 2,
    Instance = 11,
    Parent = 12,
    Locals = 13,
    Shared = 18,
};

enum class StepMode : std::uint16_t { Into = 1, Over = 2, Out = 3 };

enum class EventKind : std::uint8_t {
    Closed = 0,  // Not a message: the server has closed the channel.
    Hello = 10,
    Stopped = 20,
    Registered = 30,
    InstanceEvent = 50,
    WatchHit = 70,
};

struct Event {
    bool operator==(const Event&) const = default;

    EventKind kind = EventKind::Closed;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};

}  // namespace vq::standin
