// How the bridge's errors and warnings reach the runtime.

#include <algorithm>

#include "adonet/connection.h"
#include "adonet/messages.h"
#include "adonet/request_pool.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using platform::ViewOf;

constexpr std::int32_t kOracleNoDataFound = 1403;
constexpr std::int32_t kConnectionReset = 10054;

ReturnCode ReturnCodeFor(std::int32_t serverCode, ProviderKind provider) {
    if (serverCode == kOracleNoDataFound && provider == ProviderKind::Oracle) return ReturnCode::NoData;

    // The runtime would not take these three for errors.
    const auto code = static_cast<ReturnCode>(serverCode);
    const bool reserved =
        code == ReturnCode::Success || code == ReturnCode::NoData || code == ReturnCode::NoMoreResults;
    return reserved ? ReturnCode::Error : code;
}

}  // namespace

HRESULT Connection::ReportBridgeError(HRESULT hr, BridgeStatus status) {
    std::ranges::fill(request_.messageText, u'\0');
    if (Failed(hr)) {
        Fail(request_, Message::BridgeCallFailed);
        return hr;
    }

    std::int32_t serverCode = 0;
    Bstr message;
    Bstr warning;
    if (Failed(Bridge().GetLastError(&serverCode, &message, &warning))) {
        return Fail(request_, Message::LastErrorUnavailable);
    }
    if (status != BridgeStatus::Error) {
        if (status == BridgeStatus::Warning) DeliverWarning(warning.Data());
        return kOk;
    }

    SetMessage(request_, message.Text().empty() ? u"Can not get error message" : message.Text());
    request_.returnCode = ReturnCodeFor(serverCode, providerKind_);

    if (serverCode == kConnectionReset && failoverOn_) {
        std::int32_t state = kFailedOver;
        if (Succeeded(Bridge().CheckFailover(&state)) && state == kFailedOver) {
            DeliverWarning(LoadMessage(Message::FailoverSucceeded).c_str());
        }
    }
    return kFail;
}

void Connection::DeliverWarning(const char16_t* warning) {
    if (request_.managedHost) {
        request_.warningText = PoolOf(request_).Replace(
            request_.warningText, IsEmpty(warning) ? u"Can not get warning message." : warning);
        request_.warningKind = NotificationKind::Warning;
        return;
    }
    if (!request_.notificationCallback) return;

    // The main request has no context yet when the warning comes from its own connect, and that of a managed
    // host may lose it during the callback.
    DbRequest& mainRequest = request_.MainRequest();
    NotificationRecord record{NotificationKind::Warning,
                              notifyCommandText_ ? notifyCommandText_->c_str() : nullptr, warning};
    if (Connection* const main = Of(mainRequest)) main->insideCallback_ = true;
    request_.notificationCallback(&mainRequest, &record, 0);
    if (Connection* const main = Of(mainRequest)) main->insideCallback_ = false;
}

void Connection::NoteCommandText() {
    if (!notificationsOn_) return;

    // Only the statement codes below hold texts in these fields.
    const auto sql = [this] { return ViewOf(request_.sqlText); };
    const auto first = [this] { return ViewOf(request_.textArgument1); };
    switch (request_.functionCode) {
    case FunctionCode::NoteCommandText:
    case FunctionCode::Prepare:
    case FunctionCode::ExecuteProcedure:
    case FunctionCode::ExecuteImmediate:
    case FunctionCode::ExecuteNotified:
    case FunctionCode::ExecuteBound:
    case FunctionCode::SetCommandText: notifyCommandText_ = sql(); break;
    case FunctionCode::SelectBlob:
        notifyCommandText_ = FillPlaceholders(u"SELECTBLOB %s %s", {first(), sql()});
        break;
    case FunctionCode::UpdateBlob:
        notifyCommandText_ = FillPlaceholders(
            u"UPDATEBLOB %s set %s = ? %s", {ViewOf(request_.textArgument2), first(), WhereClauseOf(sql())});
        break;
    case FunctionCode::ExecuteRpc: notifyCommandText_ = FillPlaceholders(u"RPCEXECUTE %s", {first()}); break;
    default: break;
    }
}

}  // namespace vq::ado
