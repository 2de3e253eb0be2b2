// The requests that describe and fetch. Once a procedure has no more results, its outputs take their place
// as a single row.

#include "adonet/command/sql_command.h"
#include "adonet/connection.h"

namespace vq::ado {
namespace {

bool HasResult(const Connection& connection) {
    return connection.Results().ColumnCount() != 0;
}

bool IsProcedureCall(const Connection& connection) {
    return connection.Command().Kind() == StatementKind::Procedure;
}

bool MayHaveMoreResults(const SqlCommand& command) {
    const StatementKind kind = command.Kind();
    return kind == StatementKind::Block || kind == StatementKind::Query ||
           (kind == StatementKind::Procedure && command.MultipleResults());
}

void TellOutputCount(const Connection& connection) {
    DbRequest& request = connection.Request();
    if (request.managedHost) request.argumentC = connection.Command().OutputCount();
}

}  // namespace

HRESULT Connection::Describe() {
    if (!HasResult(*this)) {
        if (IsProcedureCall(*this)) Command().DescribeProcedureOutputs();
        return kOk;
    }
    const HRESULT hr = Results().Describe();
    const bool describeOnly = request_.argumentA == 0;
    if (describeOnly) Command().Reset();
    return hr;
}

HRESULT Connection::DescribeNext() {
    if (HasResult(*this)) return Results().DescribeNext();
    if (IsProcedureCall(*this)) Command().DescribeNextProcedureOutputs();
    return kOk;
}

HRESULT Connection::FetchNext() {
    if (HasResult(*this)) return Results().FetchNext();
    return IsProcedureCall(*this) ? Command().FetchProcedureOutputs() : kOk;
}

HRESULT Connection::FetchOther() {
    if (!HasResult(*this)) return IsProcedureCall(*this) ? Command().FetchProcedureOutputsNext() : kOk;

    const HRESULT hr = Results().FetchOther();
    if (Succeeded(hr)) Command().SetRowCount(1);
    return hr;
}

void Connection::GetResultColumnCount() {
    if (HasResult(*this)) {
        request_.SetResult(Results().ColumnCount());
    } else if (IsProcedureCall(*this)) {
        request_.SetResult(Command().OutputCount());
        TellOutputCount(*this);
    }
}

HRESULT Connection::NextResultSet() {
    SqlCommand& command = Command();
    if (!MayHaveMoreResults(command)) {
        request_.returnCode = ReturnCode::NoMoreResults;
        return kOk;
    }

    std::int32_t columnCount = 0;
    const HRESULT hr = CallBridge(&AdoNetBridge::NextResult, &columnCount, Results().NewSchema());
    if (Failed(hr)) return hr;
    if (columnCount >= 1) {
        request_.returnCode = ReturnCode::Success;
        Results().SetState(columnCount, command.Kind(), command.MultipleResults());
        return hr;
    }

    command.SetMultipleResults(false);
    Results().Close(/*closeReader=*/false);
    const bool outputsFollow = IsProcedureCall(*this) && command.OutputCount() != 0;
    request_.returnCode = outputsFollow ? ReturnCode::Success : ReturnCode::NoMoreResults;
    if (IsProcedureCall(*this)) TellOutputCount(*this);
    return hr;
}

}  // namespace vq::ado
