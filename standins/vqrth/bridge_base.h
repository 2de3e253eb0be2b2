#pragma once

#include "sdk/data_bridge.h"

namespace vq::standin {

// The slots that no caller of a bridge uses: it is never driven through late binding.
class BridgeBase : public AdoNetBridge {
public:
    HRESULT VQ_CALL QueryInterface(const Guid& id, void** object) final {
        *object = id == Unknown::kId ? this : nullptr;
        if (!*object) return kNoInterface;
        AddRef();
        return kOk;
    }
    HRESULT VQ_CALL GetTypeInfoCount(std::uint32_t* count) final {
        *count = 0;
        return kOk;
    }
    HRESULT VQ_CALL GetTypeInfo(std::uint32_t, std::uint32_t, void**) final { return kNotImplemented; }
    HRESULT VQ_CALL GetIDsOfNames(const Guid&, char16_t**, std::uint32_t, std::uint32_t,
                                  std::int32_t*) final {
        return kNotImplemented;
    }
    HRESULT VQ_CALL Invoke(std::int32_t, const Guid&, std::uint32_t, std::uint16_t, void*, Variant*, void*,
                           std::uint32_t*) final {
        return kNotImplemented;
    }
    HRESULT VQ_CALL Reserved35() final { return kNotImplemented; }

protected:
    ~BridgeBase() = default;
};

}  // namespace vq::standin
