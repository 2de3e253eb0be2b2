// The requests that run a statement.

#include "adonet/command/sql_command.h"
#include "adonet/connection.h"
#include "adonet/group_number.h"
#include "adonet/messages.h"
#include "adonet/syntax/syntax_record.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

// The request's statement without leading white space. When that is empty, the request has failed.
std::u16string_view StatementOf(DbRequest& request) {
    const std::u16string_view text = SkipWhitespace(platform::ViewOf(request.sqlText));
    if (text.empty()) Fail(request, u"Empty command string");
    return text;
}

}  // namespace

HRESULT Connection::ResetOnFailure(HRESULT hr) {
    if (Failed(hr)) Command().Reset();
    return hr;
}

// For a request that runs its statement ahead of the Execute that the runtime sends next.
HRESULT Connection::FinishEarlyExecution(HRESULT hr) {
    Command().SetExecutedAtPrepare(Succeeded(hr));
    return ResetOnFailure(hr);
}

HRESULT Connection::RunStatement() {
    Command().Reset();
    const std::u16string_view text = StatementOf(request_);
    return text.empty() ? kFail : ResetOnFailure(Command().ExecuteStatement(text));
}

HRESULT Connection::Execute() {
    if (!Command().ExecutedAtPrepare()) return RunStatement();
    Command().SetExecutedAtPrepare(false);
    return kOk;
}

HRESULT Connection::Prepare() {
    const bool runtimeBinds = request_.argumentA != 0;
    const HRESULT hr = RunStatement();
    return runtimeBinds ? FinishEarlyExecution(hr) : hr;
}

HRESULT Connection::ExecuteImmediate() {
    if (providerKind_ == ProviderKind::Oracle) return kOk;
    const std::u16string_view text = StatementOf(request_);
    if (text.empty()) return kOk;

    Command().Reset();
    return Command().ExecuteImmediate(text);
}

HRESULT Connection::SetCommandText() {
    const std::u16string_view text = StatementOf(request_);
    if (text.empty()) return kFail;

    Command().Reset();
    Command().SetBoundCommandText(text);
    return kOk;
}

HRESULT Connection::ExecuteBound() {
    if (const HRESULT hr = SetCommandText(); Failed(hr)) return hr;

    SqlCommand& command = Command();
    command.ClassifySqlVerb(StatementOf(request_));
    return FinishEarlyExecution(command.Kind() == StatementKind::Procedure
                                    ? command.ExecuteBoundProcedure()
                                    : command.ExecuteWithArguments(/*releaseArguments=*/true));
}

HRESULT Connection::ExecuteWithArguments() {
    return FinishEarlyExecution(Command().ExecuteWithArguments(/*releaseArguments=*/false));
}

bool Connection::BindsProcedureArguments() const {
    const ProcedureBindMode mode = Syntax().ProcedureBindMode;
    return mode == ProcedureBindMode::Always ||
           (mode == ProcedureBindMode::UnlessBindDisabled && !settings_.DisableBind);
}

// Runs a procedure for its rows, so any outputs that it has are dropped.
HRESULT Connection::ExecuteProcedure() {
    SqlCommand& command = Command();
    command.Reset();
    const std::u16string text = WithoutDefaultGroupNumber(StatementOf(request_));
    if (text.empty()) return kFail;

    const auto flag = static_cast<std::int32_t>(request_.argumentA);
    HRESULT hr = BindsProcedureArguments() ? command.ExecuteProcedureCall(text, flag)
                                           : command.ExecutePlainCall(text, flag);
    command.DiscardProcedureOutputs();
    if (Succeeded(hr) && Results().ColumnCount() < 1) hr = Fail(request_, Message::ResultSetNotFound);
    return FinishEarlyExecution(hr);
}

HRESULT Connection::ExecuteRpc() {
    Command().Reset();
    return ResetOnFailure(Command().ExecuteRpc(platform::ViewOf(request_.textArgument1),
                                               request_.ArgumentAs<HostList>(),
                                               reinterpret_cast<BindArgument*>(request_.textArgument2)));
}

// Leaves the command as it is: a blob may be read while the rows of a query are being fetched.
HRESULT Connection::SelectBlob() {
    const HRESULT hr = Command().SelectBlob();
    if (request_.returnCode == ReturnCode::Success) Command().SetRowCount(1);
    return hr;
}

HRESULT Connection::UpdateBlob() {
    Command().Reset();
    return Command().UpdateBlob();
}

void Connection::GetRowCount() {
    request_.SetResult(Command().RowCount());
}

void Connection::ResetCommand() {
    const std::int32_t rowCount = Command().RowCount();
    Command().Reset();
    Command().SetRowCount(rowCount);
}

void Connection::Cancel() {
    Command().Reset();
    const bool interrupted =
        request_.returnCode == ReturnCode::Success && request_.pendingState == PendingState::ResponsePending;
    request_.pendingState = interrupted ? PendingState::Cancelled : PendingState::None;
}

}  // namespace vq::ado
