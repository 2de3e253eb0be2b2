// The component through which a database interface reaches ADO.NET providers, and the two functions of vqrth
// that create it. sdk/bridge_rows.h has the layouts of the arrays that travel through it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/abi.h"
#include "platform/hresult.h"
#include "platform/unknown.h"
#include "platform/variant.h"
#include "sdk/provider_code.h"

namespace vq {

using platform::Bstr;
using platform::BstrView;
using platform::SafeArray;
using platform::SafeArrayView;
using platform::Variant;
using platform::VarType;

struct DbRequest;

// The family of the provider that a namespace names.
enum class ProviderKind : std::int32_t {
    OleDb = 1,
    Odbc = 2,
    OrvClient = 3,
    SqlClient = 4,
    Oracle = 5,
    Other = 9,
};

// The server behind a provider. A value that is not listed is a generic server too.
enum class ServerKind : std::int32_t {
    Generic = 0,
    Orv = 1,
    SqlPellora = 2,
    SqlServer = 3,
    Oracle = 4,
    Informix = 5,
    Db2 = 6,
    OdbcEscape = 7,
};

// After anything but Ok, GetLastError has the details.
enum class BridgeStatus : std::int32_t { Ok = 0, Error = -1, Warning = 2 };

enum class StatementKind : std::int32_t {
    NoResult = 0,
    None = 1,  // nothing has been classified yet
    Query = 2,
    Procedure = 3,
    DescribeOnly = 4,  // answers the schema and leaves no reader open
    Immediate = 5,
    Block = 6,
};

enum class TransactionAction : std::int32_t { Begin = 0, Commit = 1, Rollback = 2 };

enum class ParameterDirection : std::int32_t {
    Input = 0,
    Output = 1,
    ReturnValue = 2,
    Positional = 100,  // the procedure's own declaration decides
};

enum class SchemaCollection : std::int32_t {
    Columns = 0,
    Indexes = 1,
    PrimaryKey = 2,
    ForeignKeys = 3,
    ReferencingTables = 4,
    Procedures = 5,
    Parameters = 6,
    Tables = 7,
    DataTypes = 8,
    CallParameters = 11,  // as Parameters, for a procedure that is about to be called
};

enum class SchemaFlags : std::int32_t { None = 0, CountOnly = 1 };

// The state that CheckFailover answers when the connection has moved to the partner server.
inline constexpr std::int32_t kFailedOver = 0;

// A COM dual interface; the number beside each slot is its place in the table. A failed HRESULT means that
// the call itself did not work; what the provider made of it is in `status`.
//
// Arguments stay the caller's. Every Bstr, Variant and SafeArray that receives an answer must be empty before
// the call, and belongs to the caller after it. One thread at a time may use a bridge.
class AdoNetBridge : public Unknown {
public:
    // 3 to 6: IDispatch.
    virtual HRESULT VQ_CALL GetTypeInfoCount(std::uint32_t* count) = 0;
    virtual HRESULT VQ_CALL GetTypeInfo(std::uint32_t index, std::uint32_t locale, void** info) = 0;
    virtual HRESULT VQ_CALL GetIDsOfNames(const Guid& id, char16_t** names, std::uint32_t count,
                                          std::uint32_t locale, std::int32_t* members) = 0;
    virtual HRESULT VQ_CALL Invoke(std::int32_t member, const Guid& id, std::uint32_t locale,
                                   std::uint16_t flags, void* arguments, Variant* result, void* exception,
                                   std::uint32_t* badArgument) = 0;

    // 7. `values` as in connect_value.
    virtual HRESULT VQ_CALL Connect(ProviderKind provider, SafeArrayView values, ServerKind* server,
                                    std::int32_t* versionLevel, Bstr* userName, BridgeStatus* status) = 0;
    // 8. Later calls belong to this transaction of the connection. Number 0 exists from the start.
    virtual HRESULT VQ_CALL SetActiveTransaction(std::int32_t number, std::int32_t isNew,
                                                 BridgeStatus* status) = 0;
    // 9. Transaction 0 is the active one afterwards.
    virtual HRESULT VQ_CALL EndTransaction(std::int32_t number, BridgeStatus* status) = 0;
    // 10
    virtual HRESULT VQ_CALL Disconnect(BridgeStatus* status) = 0;
    // 11. `restrictions` may be null. With CountOnly no rows come back.
    virtual HRESULT VQ_CALL GetSchema(SchemaCollection collection, SafeArrayView restrictions,
                                      SchemaFlags flags, std::int32_t* rowCount, SafeArray* rows,
                                      BridgeStatus* status) = 0;
    // 12. `providerCodes` (32-bit integers, one for each column) says which forms the caller wants; it comes
    // with the first fetch of a result and is null afterwards. `row` stays null after the last row.
    virtual HRESULT VQ_CALL FetchRow(SafeArrayView providerCodes, std::int32_t closeAtEnd, SafeArray* row,
                                     BridgeStatus* status) = 0;
    // 13. A count of 1 or more is the number of columns of another result. `schema` is in-out: it need not be
    // empty, and the bridge frees what it replaces.
    virtual HRESULT VQ_CALL NextResult(std::int32_t* count, SafeArray* schema, BridgeStatus* status) = 0;
    // 14. The return value of the last procedure, when one was asked for, and then its outputs.
    virtual HRESULT VQ_CALL GetOutputValues(SafeArrayView providerCodes, SafeArray* values,
                                            BridgeStatus* status) = 0;
    // 15
    virtual HRESULT VQ_CALL Transaction(TransactionAction action, BridgeStatus* status) = 0;
    // 16. `arguments`: (ParameterDirection, provider code, value) triples, or null. `outputs` has the return
    // value first, when one was announced.
    virtual HRESULT VQ_CALL ExecuteRpc(BstrView name, SafeArrayView arguments, SafeArray* outputs,
                                       std::int32_t* rowsAffected, BridgeStatus* status) = 0;
    // 17. `count` is the number of rows affected for NoResult, else that of the result columns, each of which
    // has one row in `schema`.
    virtual HRESULT VQ_CALL Execute(BstrView text, StatementKind kind, std::int32_t flag, std::int32_t* count,
                                    SafeArray* schema, BridgeStatus* status) = 0;
    // 18. `parameters`: (name, ParameterDirection, value) triples, or null. `outputDescription` has a
    // provider code and a length for the return value and each output; after Positional parameters, a name
    // before them.
    virtual HRESULT VQ_CALL ExecuteProcedure(BstrView name, SafeArrayView parameters, std::int32_t flag,
                                             SafeArray* outputDescription, std::int32_t* columnCount,
                                             SafeArray* schema, BridgeStatus* status) = 0;
    // 19. `values`: (provider code, value) pairs. A null text runs the last one again. Answers as Execute.
    virtual HRESULT VQ_CALL ExecuteWithValues(BstrView text, SafeArrayView values, StatementKind kind,
                                              std::int32_t* count, SafeArray* schema,
                                              BridgeStatus* status) = 0;
    // 20. The names are separated by commas.
    virtual HRESULT VQ_CALL GetKeyColumns(BstrView owner, BstrView table, Bstr* names,
                                          BridgeStatus* status) = 0;
    // 21. The first column of every row, joined.
    virtual HRESULT VQ_CALL GetObjectText(BstrView query, Bstr* text, BridgeStatus* status) = 0;
    // 22
    virtual HRESULT VQ_CALL QueryRows(BstrView query, SafeArray* rows, std::int32_t* rowCount,
                                      BridgeStatus* status) = 0;
    // 23. The count is above 0 when the query has a row.
    virtual HRESULT VQ_CALL QueryExists(BstrView query, std::int32_t* count, BridgeStatus* status) = 0;
    // 24. Empty or Null when there is no value.
    virtual HRESULT VQ_CALL ExecuteScalar(BstrView text, Variant* value, BridgeStatus* status) = 0;
    // 25
    virtual HRESULT VQ_CALL CloseReader(BridgeStatus* status) = 0;
    // 26. An array of bytes; Empty when there is no row, Null for a null value.
    virtual HRESULT VQ_CALL SelectBlob(BstrView query, Variant* blob, BridgeStatus* status) = 0;
    // 27. `update` has one placeholder. `bytes` may be null.
    virtual HRESULT VQ_CALL UpdateBlob(BstrView query, BstrView update, SafeArrayView bytes,
                                       std::int32_t* rowsAffected, BridgeStatus* status) = 0;
    // 28. Name, default, name, default and so on.
    virtual HRESULT VQ_CALL GetColumnDefaults(BstrView query, SafeArray* defaults, BridgeStatus* status) = 0;
    // 29. As Connect, on a connection that another component opened; `values` as in shared_connect_value.
    virtual HRESULT VQ_CALL ConnectShared(ProviderKind provider, SafeArrayView values, ServerKind* server,
                                          std::int32_t* versionLevel, Bstr* userName,
                                          BridgeStatus* status) = 0;
    // 30
    virtual HRESULT VQ_CALL ApplyHostArgument(void* argument, BridgeStatus* status) = 0;
    // 31. `values` as in config_value; it stays null when there is no such section.
    virtual HRESULT VQ_CALL ReadConfigSection(BstrView name, SafeArray* values, BridgeStatus* status) = 0;
    // 32
    virtual HRESULT VQ_CALL GetProviderNamespaces(std::int32_t* count, SafeArray* names,
                                                  BridgeStatus* status) = 0;
    // 33
    virtual HRESULT VQ_CALL GetConnectionObject(Variant* object, BridgeStatus* status) = 0;
    // 34
    virtual HRESULT VQ_CALL CheckFailover(std::int32_t* state) = 0;
    // 35
    virtual HRESULT VQ_CALL Reserved35() = 0;
    // 36. About the last call that ended with an error or a warning.
    virtual HRESULT VQ_CALL GetLastError(std::int32_t* serverCode, Bstr* message, Bstr* warning) = 0;

protected:
    ~AdoNetBridge() = default;
};

using BridgePtr = ComPtr<AdoNetBridge>;

// In characters, with the terminator.
inline constexpr std::size_t kBridgeMessageCapacity = 1024;

extern "C" {

// The caller owns one reference to the new bridge. On failure `message` holds the reason.
HRESULT VQ_CALL BridgeCreate(AdoNetBridge** bridge, char16_t* message, std::int32_t reserved);

// Likewise, for the runtime's own connection object. The reason goes into the request's message text.
HRESULT VQ_CALL BridgeCreateForExternal(AdoNetBridge** bridge, DbRequest* request);

}  // extern "C"

}  // namespace vq
