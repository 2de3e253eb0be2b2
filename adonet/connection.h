#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "adonet/dialect/type_row.h"
#include "adonet/settings.h"
#include "platform/hresult.h"
#include "sdk/data_bridge.h"
#include "sdk/db_request.h"

namespace vq::ado {

class CatalogManager;
class Dialect;
class ResultSet;
class SqlCommand;
struct SyntaxRecord;

// The module's context for one transaction object, kept in its request from connect to disconnect. The first
// context of a .NET connection opens it; further ones run transactions of their own over the same bridge.
// Only the runtime's thread may use any of them.
//
// A handler takes its arguments from the request and leaves its answer there. When it fails, the message and
// the return code are in the request too. It may throw std::bad_alloc, which the dispatcher reports.
class Connection {
public:
    explicit Connection(DbRequest& request);

    // A further transaction on the .NET connection of `first`, with the same settings.
    Connection(DbRequest& request, const Connection& first);

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Disconnects, or for a further transaction ends just that one.
    ~Connection();

    // The context that the request holds, or null.
    static Connection* Of(const DbRequest& request) { return static_cast<Connection*>(request.connection); }

    DbRequest& Request() const { return request_; }
    const Settings& GetSettings() const { return settings_; }
    bool SharesConnection() const { return sharesConnection_; }

    // Valid once the context is connected.
    ProviderKind Provider() const { return providerKind_; }
    ServerKind Server() const { return serverKind_; }
    const SyntaxRecord& Syntax() const;
    AdoNetBridge& Bridge() const { return *link_->bridge; }
    Dialect& GetDialect() const { return *dialect_; }
    SqlCommand& Command() const { return *sqlCommand_; }
    ResultSet& Results() const { return *resultSet_; }
    CatalogManager& Catalog() const { return *catalogManager_; }

    // The provider's data types. The dialect loads them at connect, and all transactions share them.
    TypeList& Types() const { return link_->typeList; }
    bool HasType(std::int32_t typeId, HostColumnType hostType) const;

    // Holds the last date or time literal, which the runtime reads after the request has returned.
    std::span<char16_t> LiteralBuffer() { return literalBuffer_; }

    // --- Calling the bridge: bridge_errors.cpp ---

    // Calls a slot whose last parameter is the status, and reports an error or a warning:
    //     CallBridge(&AdoNetBridge::ExecuteScalar, Bstr(text), &value)
    template <typename Slot, typename... Arguments>
    HRESULT CallBridge(Slot slot, Arguments&&... arguments) {
        BridgeStatus status = BridgeStatus::Ok;
        const HRESULT hr = (Bridge().*slot)(std::forward<Arguments>(arguments)..., &status);
        return Failed(hr) || status != BridgeStatus::Ok ? ReportBridgeError(hr, status) : hr;
    }

    // Fails for a failed call or an error status. A warning goes to the runtime, and succeeds.
    HRESULT ReportBridgeError(HRESULT hr, BridgeStatus status);

    // --- Transactions: transactions.cpp ---

    HRESULT BeginTransaction();
    HRESULT Commit();
    HRESULT Rollback();

    // --- Reading results: results.cpp ---

    HRESULT NextResultSet();

private:
    static constexpr std::size_t kLiteralCapacity = 256;

    // What the contexts of one .NET connection have in common. It outlives the first context, so that a
    // further transaction that is left behind can tell.
    struct Link {
        BridgePtr bridge;
        TypeList typeList;
        std::int32_t currentTransaction = 0;  // the one that is active on the bridge
        std::int32_t transactionCounter = 1;  // the next number to hand out
        bool closed = false;
    };

    DbRequest& request_;
    Settings settings_;
    std::shared_ptr<Link> link_;
    ProviderKind providerKind_ = ProviderKind::OleDb;
    ServerKind serverKind_ = ServerKind::Generic;

    std::unique_ptr<Dialect> dialect_;
    std::unique_ptr<CatalogManager> catalogManager_;
    std::unique_ptr<ResultSet> resultSet_;
    std::unique_ptr<SqlCommand> sqlCommand_;

    bool sharesConnection_ = false;
    std::array<char16_t, kLiteralCapacity> literalBuffer_{};
};

}  // namespace vq::ado
