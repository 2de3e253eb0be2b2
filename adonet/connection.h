#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "adonet/dialect/object_name.h"
#include "adonet/dialect/type_row.h"
#include "adonet/settings.h"
#include "adonet/syntax/syntax_record.h"
#include "platform/hresult.h"
#include "sdk/data_bridge.h"
#include "sdk/db_request.h"
#include "sdk/host_memory.h"

namespace vq::ado {

class CatalogManager;
class DbParmReader;
class Dialect;
class ResultSet;
class SqlCommand;

// The module's context for one transaction object, kept in its request from connect to disconnect. The first
// context of a .NET connection opens it; further ones run transactions of their own over the same bridge.
// Only the runtime's thread may use any of them.
//
// A handler takes its arguments from the request and leaves its answer there. When it fails, the message and
// the return code are in the request too. It may throw std::bad_alloc, which the dispatcher reports.
class Connection : public HostAllocated {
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
    const SyntaxRecord& Syntax() const { return SyntaxRecordFor(serverKind_); }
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

    // While the runtime's notification callback runs for this context or for one that depends on it.
    bool InsideCallback() const { return insideCallback_; }

    // Keeps the request's statement, if it has one, for the notifications that it may cause.
    void NoteCommandText();

    // --- Connecting: connect.cpp ---

    // For a context that is not connected yet. After a failure it is fit only to be destroyed.
    HRESULT Connect();
    HRESULT ConnectChecked();
    HRESULT ConnectExternal();
    void ConnectPreview();

    HRESULT ParseSyntaxDBParms();
    void RestoreDefaultOwner();

    // --- Transactions: transactions.cpp ---

    HRESULT BeginTransaction();
    HRESULT Commit();
    HRESULT Rollback();

    // For a context made from `first`.
    HRESULT OpenSharedTransaction(const Connection& first);

    // Makes this context's transaction the bridge's active one, unless it already is.
    HRESULT ActivateTransaction();

    bool IsOnConnectionOf(const Connection& other) const { return link_ == other.link_; }

    // The first context has disconnected, so nothing is left to this one but to do the same.
    bool IsOrphaned() const { return link_->closed; }

    // --- Running statements: statements.cpp ---

    HRESULT Execute();
    HRESULT Prepare();
    HRESULT ExecuteImmediate();
    HRESULT SetCommandText();
    HRESULT ExecuteBound();
    HRESULT ExecuteWithArguments();
    HRESULT ExecuteProcedure();
    HRESULT ExecuteRpc();
    HRESULT SelectBlob();
    HRESULT UpdateBlob();
    void GetRowCount();
    void ResetCommand();
    void Cancel();

    // Whether a procedure's arguments travel as parameters even when it has no outputs.
    bool BindsProcedureArguments() const;

    // --- Reading results, or else a procedure's outputs: results.cpp ---

    HRESULT Describe();
    HRESULT DescribeNext();
    HRESULT FetchNext();
    HRESULT FetchOther();
    void GetResultColumnCount();
    HRESULT NextResultSet();

    // --- Asking the server: server_lookups.cpp, object_texts.cpp ---

    HRESULT GetObjectId();
    HRESULT GetIdentityValue();
    HRESULT SetQuotedIdentifier(bool on);
    void GetViewText();
    void GetProcedureText();
    void GetSynonymText();

    // --- The schema: table_queries.cpp, key_queries.cpp and procedure_queries.cpp in dialect/ ---

    // The answer is whole or null: null also when nothing is found. A query about one object fails without a
    // message when the request names none.
    HRESULT GetAllTables();
    HRESULT GetTables();
    HRESULT GetColumns();
    HRESULT GetIndexes();
    HRESULT GetPrimaryKey();
    HRESULT GetForeignKeys();
    HRESULT GetReferencingTables();
    HRESULT GetKeyColumns();
    HRESULT GetProcedureList();
    HRESULT DescribeProcedure();  // answers in the request's describeList

    // The bridge's rows for a table, or for all where its owner or name is empty.
    HRESULT GetTablesSchema(const ObjectName& table, SchemaFlags flags, std::int32_t& count, SafeArray& rows);

    // --- Types, names and other small answers: answers.cpp ---

    void GetTypeColumnSize();
    void GetTypeTableValue();
    void GetTypeList();
    void ValidateIdentifier();
    void QuoteIdentifier();
    void GetCatalogOwner();
    void IsSqlServer();
    void IsSqlClient();
    void GetConnectionObject();
    HRESULT ApplyHostArgument();

    // --- Records with their extended attributes: catalog/attribute_requests.cpp ---

    HRESULT GetTablesWithAttributes();
    HRESULT GetTableAttributes();
    HRESULT GetColumnAttributes();

    // --- Generating SQL: ddl_requests.cpp ---

    HRESULT CreateTable();
    HRESULT CreateIndex();
    HRESULT AlterColumns();
    HRESULT DropObject();
    HRESULT SetOuterJoinSyntax();

private:
    static constexpr std::size_t kLiteralCapacity = 256;

    // What the contexts of one .NET connection have in common. It outlives the first context, so that a
    // further transaction that is left behind can tell.
    struct Link : HostAllocated {
        BridgePtr bridge;
        TypeList typeList;
        std::int32_t currentTransaction = 0;  // the one that is active on the bridge
        std::int32_t transactionCounter = 1;  // the next number to hand out
        bool closed = false;
    };

    struct ResolvedSynonym {
        ObjectName synonym;
        ObjectName table;
    };

    void Cleanup();
    void DeliverWarning(const char16_t* warning);

    HRESULT ReadConfigSection(DbParmReader& reader);
    HRESULT OpenBridge(std::u16string_view connectionText, std::int32_t& versionLevel);
    HRESULT SettleQuoting();
    void GoOnWithoutCatalog();

    HRESULT EndTransaction(TransactionAction action);
    HRESULT SwitchTransaction(bool isNew);

    HRESULT RunStatement();
    HRESULT ResetOnFailure(HRESULT hr);
    HRESULT FinishEarlyExecution(HRESULT hr);

    // Turns the name that a schema query is about into the one to ask the bridge for: that of the table
    // behind it, if the request's table record marks it as an Oracle synonym.
    HRESULT ResolveTable(ObjectName& table);
    HRESULT ResolveSynonym(ObjectName& name);
    HRESULT GetColumnDefaults(const ObjectName& table, HostList* columns);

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
    std::int32_t transactionId_ = 0;
    bool noOpenTransaction_ = true;
    Unknown* externalConnection_ = nullptr;  // the runtime's own .NET connection object; not owned
    std::u16string defaultOwner_;            // the user name that the bridge reported

    bool notificationsOn_ = false;  // command texts are kept for notifications
    bool failoverOn_ = false;       // a lost connection may have moved to the partner server
    bool insideCallback_ = false;
    std::optional<std::u16string> notifyCommandText_;

    ResolvedSynonym synonymCache_;  // the last one
    std::array<char16_t, kLiteralCapacity> literalBuffer_{};
};

}  // namespace vq::ado
