#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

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
    // A number or a handle; see SnapshotValue.
    std::array<std::byte, 8> value{};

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

// The value of a snapshot as the number or handle T that its flags and type call for.
template <class T>
T SnapshotValue(const HostValueSnapshot& snapshot) {
    T value{};
    static_assert(sizeof value <= sizeof snapshot.value);
    std::memcpy(&value, snapshot.value.data(), sizeof value);
    return value;
}

template <class T>
void SetSnapshotValue(HostValueSnapshot& snapshot, T value) {
    static_assert(sizeof value <= sizeof snapshot.value);
    snapshot.value = {};
    std::memcpy(snapshot.value.data(), &value, sizeof value);
}

}  // namespace vq::soap
