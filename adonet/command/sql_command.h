#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "adonet/command/result_set.h"
#include "platform/hresult.h"
#include "sdk/data_bridge.h"
#include "sdk/db_bindings.h"
#include "sdk/db_request.h"
#include "sdk/host_memory.h"
#include "sdk/provider_code.h"

namespace vq::ado {

class Connection;
struct CallRules;
struct ProcedureCall;

// A value that the last procedure call has left to be fetched: its return value or an output parameter.
struct ProcedureOutput {
    std::u16string name;
    ProviderCode providerCode = ProviderCode::None;
    std::uint32_t length = 0;
};

// Runs the statements of one connection, and remembers the last of them between requests. Rows go to the
// connection's result set. The connection owns both; only the runtime's thread may call.
//
// An operation that fails has left its message and return code in the connection's request, and the caller
// resets the command. Any of them may throw std::bad_alloc.
class SqlCommand : public HostAllocated {
public:
    SqlCommand(Connection& connection, ResultSet& resultSet);
    SqlCommand(const SqlCommand&) = delete;
    SqlCommand& operator=(const SqlCommand&) = delete;

    StatementKind Kind() const { return statementKind_; }

    std::int32_t RowCount() const { return rowCount_; }
    void SetRowCount(std::int32_t count) { rowCount_ = count; }

    // The statement has run already, so the execute request that follows has nothing to do.
    bool ExecutedAtPrepare() const { return executedAtPrepare_; }
    void SetExecutedAtPrepare(bool executed) { executedAtPrepare_ = executed; }

    // Further results may follow the present one.
    bool MultipleResults() const { return multipleResults_; }
    void SetMultipleResults(bool multiple) { multipleResults_ = multiple; }

    // Forgets the last statement and closes its result.
    void Reset() noexcept;

    // sql_command.cpp. A text comes without leading white space.
    void ClassifySqlVerb(std::u16string_view text);
    HRESULT ExecuteStatement(std::u16string_view text);
    HRESULT ExecuteImmediate(std::u16string_view text);  // procedure calls and blocks are not sent

    // Keeps a copy of the text for the next bound execution. No earlier one can be run again after that.
    void SetBoundCommandText(std::u16string_view text);

    // Runs the kept text, or else the last bound statement again, with the values in the request's argument
    // block. With `releaseArguments` the block goes back to the runtime.
    HRESULT ExecuteWithArguments(bool releaseArguments);

    // procedure_call.cpp. `flag` is for the bridge.
    HRESULT ExecuteProcedureCall(std::u16string_view text, std::int32_t flag);
    HRESULT ExecutePlainCall(std::u16string_view text, std::int32_t flag);  // without taking the text apart
    HRESULT ExecuteBoundProcedure();                                        // the kept text

    // procedure_outputs.cpp. The outputs form one row, which can be fetched once. The runtime is told their
    // number in the request's countArgument, but may reuse that field before it fetches them.
    std::int32_t OutputCount() const { return static_cast<std::int32_t>(outputs_.size()); }
    void DescribeProcedureOutputs();
    void DescribeNextProcedureOutputs();
    HRESULT FetchProcedureOutputs();
    HRESULT FetchProcedureOutputsNext();
    void DiscardProcedureOutputs();

    // remote_call.cpp. `arguments` is a list of BindArgument; it and `returnValue` may be null.
    HRESULT ExecuteRpc(std::u16string_view name, HostList* arguments, BindArgument* returnValue);

    // blob_transfer.cpp. Both take the column, the table and the rest of the statement from the request.
    HRESULT SelectBlob();
    HRESULT UpdateBlob();

private:
    HRESULT TakeCount(std::int32_t count, bool changesData);
    HRESULT GetAffectedRowCount();

    CallRules RulesForCalls() const;
    HRESULT SendProcedureCall(const ProcedureCall& call, SafeArrayView parameters, std::int32_t flag,
                              SafeArray& outputDescription);
    void BeginCall();
    void FinishCall(std::int32_t columnCount);
    void SetOutputs(std::vector<ProcedureOutput> outputs);
    HRESULT FetchOutputs(FetchProtocol protocol, ReturnCode whenNone);

    Connection& connection_;
    DbRequest& request_;
    ResultSet& resultSet_;
    StatementKind statementKind_ = StatementKind::None;
    std::int32_t rowCount_ = 0;
    bool executedAtPrepare_ = false;
    bool multipleResults_ = false;
    StatementKind rerunKind_ = StatementKind::None;  // of the last bound statement, which the bridge keeps
    std::u16string boundCommandText_;                // empty once the bridge has it
    std::vector<ProcedureOutput> outputs_;           // the return value first
};

}  // namespace vq::ado
