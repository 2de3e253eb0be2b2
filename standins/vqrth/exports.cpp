/*
 * Exports the entry points that create a data bridge. Both creation functions go through Create,
 * which asks the factory installed by SetBridgeFactory when there is one, and otherwise makes an
 * ODBC bridge.
 */
#include "platform/text.h"
#include "sdk/data_bridge.h"
#include "sdk/db_request.h"
#include "standins/vqrth/bridge_factory.h"
#include "standins/vqrth/odbc_bridge.h"

namespace vq::standin {
namespace {

// Held without ownership, so the factory must outlive its use here. Setting null brings the ODBC
// bridge back.
BridgeFactory* substitute = nullptr;

HRESULT Create(AdoNetBridge** bridge, char16_t* message, bool forExternal) {
    *bridge = nullptr;
    if (substitute) return substitute->CreateBridge(bridge, message, forExternal);
    *bridge = NewOdbcBridge();
    if (*bridge) return kOk;
    platform::CopyTruncated({message, kBridgeMessageCapacity}, u"There is no memory for the data bridge.");
    return kOutOfMemory;
}

}  // namespace

VQ_EXPORT void VQ_CALL SetBridgeFactory(BridgeFactory* factory) {
    substitute = factory;
}

}  // namespace vq::standin

namespace vq {

VQ_EXPORT HRESULT VQ_CALL BridgeCreate(AdoNetBridge** bridge, char16_t* message, std::int32_t /*reserved*/) {
    return standin::Create(bridge, message, false);
}

VQ_EXPORT HRESULT VQ_CALL BridgeCreateForExternal(AdoNetBridge** bridge, DbRequest* request) {
    return standin::Create(bridge, request->messageText, true);
}

}  // namespace vq
