#include "adonet/dispatcher.h"

#include <memory>
#include <new>

#include "adonet/connection.h"
#include "adonet/handlers.h"
#include "adonet/messages.h"
#include "adonet/syntax/template_renderer.h"

namespace vq::ado {
namespace {

// --- The life of a context ---

// Null too for a context that is only borrowed: the runtime may start a further transaction from a copy of
// the first one's request. Such a context reads and answers that other request, so it must not run.
Connection* OwnContext(const DbRequest& request) {
    Connection* const connection = Connection::Of(request);
    return connection && &connection->Request() == &request ? connection : nullptr;
}

void Disconnect(DbRequest& request) {
    delete OwnContext(request);
    request.connection = nullptr;
}

void Connect(DbRequest& request, HRESULT (Connection::*connect)()) {
    Disconnect(request);
    auto connection = std::make_unique<Connection>(request);
    if (Succeeded((*connection.*connect)())) request.connection = connection.release();
}

void OpenSharedTransaction(DbRequest& request) {
    const auto* const firstRequest = request.ArgumentAs<const DbRequest>();
    const Connection* const first = firstRequest ? Connection::Of(*firstRequest) : nullptr;
    Connection* const own = OwnContext(request);
    request.connection = own;  // a refusal leaves the request connected only if it really was
    if (!first || first->IsOrphaned()) {
        Fail(request, Message::NoConnection);
        return;
    }
    if (own && own->IsOnConnectionOf(*first)) {
        Fail(request, u"The transaction is already on that connection.");
        return;
    }

    Disconnect(request);
    auto connection = std::make_unique<Connection>(request, *first);
    connection->OpenSharedTransaction(*first);
    // Even when the bridge has refused, the runtime disconnects it.
    request.connection = connection.release();
}

// --- The guards: each that refuses has left its reason in the request ---

constexpr bool NeedsConnection(FunctionCode code) {
    return code != FunctionCode::Connect && code != FunctionCode::ConnectChecked &&
           code != FunctionCode::ConnectExternal && code != FunctionCode::ConnectPreview &&
           code != FunctionCode::Capability219;
}

constexpr bool MayRunWhenOrphaned(FunctionCode code) {
    return code == FunctionCode::Disconnect || code == FunctionCode::OpenSharedTransaction ||
           !NeedsConnection(code);
}

constexpr bool MayRunWhileRowsPending(FunctionCode code) {
    return code == FunctionCode::Cancel || code == FunctionCode::FetchNext ||
           code == FunctionCode::FetchOther;
}

bool Refuse(DbRequest& request, Message message) {
    Fail(request, message);
    return false;
}

void Abandon(DbRequest& request, std::u16string_view reason) {
    Fail(request, reason);
    request.sqlCode = SqlCode::Error;
}

bool PassesPendingState(DbRequest& request) {
    switch (request.pendingState) {
    case PendingState::Cancelled: return false;
    case PendingState::RowsPending:
        return MayRunWhileRowsPending(request.functionCode) || Refuse(request, Message::RowsPending);
    case PendingState::ResponsePending:
        return request.functionCode == FunctionCode::Cancel || Refuse(request, Message::ResponsePending);
    default: return true;
    }
}

// The operation that raised the notification is still under way.
bool PassesNotificationGuard(DbRequest& request) {
    const Connection* const main = Connection::Of(request.MainRequest());
    if (request.managedHost || !main || !main->InsideCallback()) return true;

    request.result = 0;
    Abandon(request, LoadMessage(Message::InsideNotification));
    return false;
}

bool ReachesBridge(DbRequest& request, Connection& connection) {
    if (!connection.IsOrphaned()) return Succeeded(connection.ActivateTransaction());
    if (MayRunWhenOrphaned(request.functionCode)) return true;

    Abandon(request, u"The connection that this transaction shares has been disconnected.");
    return false;
}

// --- One request ---

void ClearOutcome(DbRequest& request) {
    const FunctionCode mainCode = request.MainRequest().functionCode;
    if (mainCode == FunctionCode::ResetCommand || mainCode == FunctionCode::KeepOutcome) return;

    request.returnCode = ReturnCode::Success;
    request.result = 0;
    request.messageText[0] = u'\0';
}

void RunRoutedHandler(DbRequest& request) {
    switch (request.functionCode) {
    case FunctionCode::Connect: return Connect(request, &Connection::Connect);
    case FunctionCode::ConnectChecked: return Connect(request, &Connection::ConnectChecked);
    case FunctionCode::ConnectExternal: return Connect(request, &Connection::ConnectExternal);
    case FunctionCode::ConnectPreview: return Connection(request).ConnectPreview();
    case FunctionCode::OpenSharedTransaction: return OpenSharedTransaction(request);
    case FunctionCode::Disconnect: return Disconnect(request);
    default:
        if (Connection* const connection = OwnContext(request)) {
            HandlerFor(request.functionCode)(*connection);
        } else if (NeedsConnection(request.functionCode)) {
            Fail(request, Message::NoConnection);
        }
    }
}

// A name that the request gives and that cannot stand in a statement refuses the whole request, wherever
// the statement was being written.
void RunHandler(DbRequest& request) {
    try {
        RunRoutedHandler(request);
    } catch (const BuildError& error) {
        Fail(request, error.message);
    }
}

constexpr SqlCode SqlCodeFor(ReturnCode returnCode) {
    switch (returnCode) {
    case ReturnCode::Success: return SqlCode::Success;
    case ReturnCode::NoData:
    case ReturnCode::NoMoreResults: return SqlCode::NotFound;
    default: return SqlCode::Error;
    }
}

ReturnCode Perform(DbRequest& request) {
    const FunctionCode code = request.functionCode;
    ClearOutcome(request);
    if (!PassesPendingState(request)) return ReturnCode::Success;

    if (!request.connection && NeedsConnection(code)) {
        Fail(request, Message::NoConnection);
        return ReturnCode::Error;
    }
    if (request.connection && !PassesNotificationGuard(request)) return ReturnCode::Success;
    if (Connection* const connection = OwnContext(request)) {
        if (!ReachesBridge(request, *connection)) return ReturnCode::Success;
        if (!request.managedHost) connection->NoteCommandText();
    }

    RunHandler(request);
    if (code != FunctionCode::GetViewText) request.sqlCode = SqlCodeFor(request.returnCode);
    return ReturnCode::Success;
}

}  // namespace

ReturnCode Dispatch(DbRequest& request) noexcept {
    try {
        return Perform(request);
    } catch (const std::bad_alloc&) {
        Abandon(request, u"Out of memory.");
    } catch (...) {
        Abandon(request, u"Velloq ADO Internal Error.");
    }
    return ReturnCode::Success;
}

}  // namespace vq::ado
