// How a test decides what BridgeCreate and BridgeCreateForExternal hand out.
#pragma once

#include "sdk/data_bridge.h"

namespace vq::standin {

class BridgeFactory {
public:
    // `message` has room for kBridgeMessageCapacity characters.
    virtual HRESULT CreateBridge(AdoNetBridge** bridge, char16_t* message, bool forExternal) = 0;

protected:
    ~BridgeFactory() = default;
};

// Null brings the bridge over ODBC back. The factory stays the caller's. Not thread-safe.
extern "C" void VQ_CALL SetBridgeFactory(BridgeFactory* factory);

}  // namespace vq::standin
