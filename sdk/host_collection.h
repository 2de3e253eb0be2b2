// The runtime's collection of reference-counted objects. One thread at a time may use it.
#pragma once

#include <cstdint>

#include "platform/unknown.h"

namespace vq {

// Walks the items that a collection held when the enumerator was made.
class HostEnumerator : public Unknown {
public:
    // Fetches up to `count` items, each with a reference for the caller. kFalse when fewer were left.
    virtual HRESULT VQ_CALL Next(std::uint32_t count, Unknown** items, std::uint32_t* fetched) = 0;

protected:
    ~HostEnumerator() = default;
};

// Holds a reference to each of its items. The reserved slots are the runtime's own.
class HostCollection : public Unknown {
public:
    virtual void VQ_CALL Reserved3() {}
    virtual HRESULT VQ_CALL Add(Unknown* item) = 0;
    virtual void VQ_CALL Reserved5() {}
    virtual void VQ_CALL Reserved6() {}
    virtual void VQ_CALL Reserved7() {}
    virtual void VQ_CALL Reserved8() {}
    virtual void VQ_CALL Reserved9() {}
    virtual void VQ_CALL Reserved10() {}
    virtual HRESULT VQ_CALL Remove(Unknown* item) = 0;
    virtual void VQ_CALL Reserved12() {}
    virtual HRESULT VQ_CALL Enumerate(HostEnumerator** enumerator) = 0;
    virtual HRESULT VQ_CALL Count(std::uint32_t* count) = 0;

protected:
    ~HostCollection() = default;
};

}  // namespace vq
