// The base of COM-style interfaces, and ownership of one reference.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/abi.h"
#include "platform/hresult.h"

namespace vq {

struct Guid {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::array<std::uint8_t, 8> data4;

    bool operator==(const Guid&) const = default;
};

// Slots 0 to 2 of a reference-counted interface, laid out as IUnknown.
class Unknown {
public:
    static constexpr Guid kId = {0, 0, 0, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};

    virtual HRESULT VQ_CALL QueryInterface(const Guid& id, void** object) = 0;
    virtual std::uint32_t VQ_CALL AddRef() = 0;
    virtual std::uint32_t VQ_CALL Release() = 0;

protected:
    ~Unknown() = default;
};

struct Releaser {
    void operator()(auto* object) const { object->Release(); }
};

// Owns one reference to an object that has a Release slot.
template <typename Interface>
using ComPtr = std::unique_ptr<Interface, Releaser>;

}  // namespace vq
