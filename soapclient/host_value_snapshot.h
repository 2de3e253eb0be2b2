#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "sdk/host_session.h"

namespace vq::soap {

// A tagged copy of one script value: an argument, a result, a field or an array item. It owns nothing; a
// handle in it is good until the native call returns.
//
// The operations that store a snapshot throw SOAPMemoryException when the runtime has no memory for it, and
// SOAPException when the runtime refuses it. A type that has no XML form is neither read nor stored.
struct HostValueSnapshot {
    bool isNull = false;
    // Also set for an array of objects.
    bool isObject = false;
    bool isArray = false;
    // For an array, the type of its items.
    HostValueType type = HostValueType::None;
    // In the form that the runtime's operations for this kind of value take; empty until one is read or made.
    std::variant<std::monostate, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                 std::int64_t, float, double, HostDecimal, HostString, HostBlob, HostDate, HostTime,
                 HostDateTime, HostObject, HostArray>
        value;

    // The flags and the type alone, for a variable whose present value does not matter.
    static HostValueSnapshot ReadType(HostValue& source);
    // No source gives a snapshot of type None.
    static HostValueSnapshot Read(HostValue* source);
    void Write(HostValue& target) const;

    // `memberName` is the member's name in XML. A member that the object's class lacks reads as a snapshot of
    // type None, and is not stored.
    static HostValueSnapshot ReadField(HostSession& session, HostObject object,
                                       std::u16string_view memberName);
    void WriteField(HostSession& session, HostObject object, std::u16string_view memberName) const;

    // A blank value of the kind that this array holds.
    HostValueSnapshot BlankItem() const { return {.isObject = isObject, .type = type}; }
    // Items of this array, which is not null. Indices count from 1.
    HostValueSnapshot ReadItem(HostSession& session, std::int32_t index) const;
    void WriteItem(HostSession& session, std::int32_t index, const HostValueSnapshot& item) const;
};

// The number or handle T that the snapshot's flags and type call for; zero or null when it holds none.
template <class T>
T SnapshotValue(const HostValueSnapshot& snapshot) {
    const T* value = std::get_if<T>(&snapshot.value);
    return value != nullptr ? *value : T{};
}

}  // namespace vq::soap
