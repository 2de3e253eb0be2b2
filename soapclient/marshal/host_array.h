// Reading and building the arrays of a script. Only unbounded arrays can travel.
#pragma once

#include <cstdint>

#include "soapclient/marshal/marshal_context.h"

namespace vq::soap {

inline constexpr const char* kBoundedArrayError = "SoapClient Error: Can't support Bounded array";

// The items of the array being written. A null array has none.
class ArraySource {
public:
    // Throws SOAPException with `boundedError` for a bounded array.
    explicit ArraySource(const WriteContext& context, const char* boundedError = kBoundedArrayError);

    std::int32_t Length() const { return length_; }

    // Calls `visit` with the snapshot of each item, in order.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (std::int32_t before = 0; before < length_; ++before)
            visit(array_.ReadItem(session_, before + 1));
    }

private:
    HostSession& session_;
    const HostValueSnapshot& array_;
    std::int32_t length_ = 0;
};

// Collects the items of a response in a new array, which replaces the one in the context's value. The array
// that the script held is never changed, so nothing of it stays behind, and a failure half-way leaves it
// whole.
class ArrayBuilder {
public:
    // Throws SOAPException when the script's array is bounded.
    explicit ArrayBuilder(const ReadContext& context);

    // Calls `fill` with a blank item, and appends what it makes of it.
    template <class Filler>
    void Append(Filler fill) {
        HostValueSnapshot item = array_.BlankItem();
        fill(item);
        array_.WriteItem(session_, ++length_, item);
    }

private:
    HostSession& session_;
    HostValueSnapshot& array_;
    std::int32_t length_ = 0;
};

}  // namespace vq::soap
