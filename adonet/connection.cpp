/*
 * Sets up a context, either with a link of its own or sharing the link of a first context, and
 * takes it down again. Cleanup frees the helpers, then disconnects and marks the link closed if
 * this is the first context, or else ends one transaction. That mark tells contexts that still
 * hold the link to leave the bridge alone.
 */
#include "adonet/connection.h"

#include <algorithm>
#include <new>

#include "adonet/catalog/catalog_manager.h"
#include "adonet/command/sql_command.h"
#include "adonet/dialect/dialect.h"

namespace vq::ado {

Connection::Connection(DbRequest& request) : request_(request), link_(std::make_unique<Link>()) {}

// The link must be set before the number is drawn from its counter, so link_ has to stay declared
// above transactionId_.
Connection::Connection(DbRequest& request, const Connection& first)
    : request_(request),
      settings_(first.settings_),
      link_(first.link_),
      providerKind_(first.providerKind_),
      serverKind_(first.serverKind_),
      sharesConnection_(true),
      transactionId_(link_->transactionCounter++),
      noOpenTransaction_(first.noOpenTransaction_),
      defaultOwner_(first.defaultOwner_),
      notificationsOn_(first.notificationsOn_),
      failoverOn_(first.failoverOn_) {}

Connection::~Connection() {
    try {
        Cleanup();
    } catch (const std::bad_alloc&) {
        // Only the text of a bridge error can be missing; everything has been given back.
        request_.returnCode = ReturnCode::Error;
    }
}

void Connection::Cleanup() {
    // The result set ends its reader, which it must do before the bridge disconnects.
    sqlCommand_.reset();
    resultSet_.reset();
    catalogManager_.reset();
    dialect_.reset();

    if (request_.describeList) HostFreeDescribeList(&request_);

    if (!sharesConnection_) {
        BridgeStatus ignored = BridgeStatus::Ok;
        // Without a bridge there is nothing to disconnect, but the link is marked closed all the
        // same.
        if (link_->bridge) Bridge().Disconnect(&ignored);
        link_->closed = true;
        request_.connected = 0;
    } else if (!IsOrphaned() && Succeeded(CallBridge(&AdoNetBridge::EndTransaction, transactionId_))) {
        // 0 is the number that the first context starts with.
        link_->currentTransaction = 0;
    }
}

bool Connection::HasType(std::int32_t typeId, HostColumnType hostType) const {
    return std::ranges::any_of(
        Types(), [&](const TypeRow& type) { return type.typeId == typeId && type.hostType == hostType; });
}

}  // namespace vq::ado
