// Beginning and ending transactions, and taking turns on a bridge that several of them share.

#include "adonet/catalog/catalog_manager.h"
#include "adonet/command/sql_command.h"
#include "adonet/connection.h"
#include "adonet/dialect/dialect.h"

namespace vq::ado {

HRESULT Connection::BeginTransaction() {
    // The transactions of a connection that another component opened are that component's.
    const bool ours = externalConnection_ || (Syntax().Flags.ExplicitTransactions && settings_.ShareID == 0);
    if (!noOpenTransaction_ || !ours) return kOk;

    const HRESULT hr = CallBridge(&AdoNetBridge::Transaction, TransactionAction::Begin);
    noOpenTransaction_ = Failed(hr);
    return hr;
}

HRESULT Connection::Commit() {
    if (Command().ExecutedAtPrepare()) ResetCommand();
    return EndTransaction(TransactionAction::Commit);
}

HRESULT Connection::Rollback() {
    if (Command().ExecutedAtPrepare()) Command().Reset();
    return EndTransaction(TransactionAction::Rollback);
}

HRESULT Connection::EndTransaction(TransactionAction action) {
    return std::exchange(noOpenTransaction_, true) ? kOk : CallBridge(&AdoNetBridge::Transaction, action);
}

HRESULT Connection::OpenSharedTransaction(const Connection& first) {
    dialect_ = first.GetDialect().CopyFor(*this);
    catalogManager_ = std::make_unique<CatalogManager>(*this, first.Catalog());
    resultSet_ = std::make_unique<ResultSet>(*this);
    sqlCommand_ = std::make_unique<SqlCommand>(*this, *resultSet_);
    request_.connected = 1;
    return SwitchTransaction(/*isNew=*/true);
}

HRESULT Connection::ActivateTransaction() {
    return link_->currentTransaction == transactionId_ ? kOk : SwitchTransaction(/*isNew=*/false);
}

HRESULT Connection::SwitchTransaction(bool isNew) {
    const HRESULT hr = CallBridge(&AdoNetBridge::SetActiveTransaction, transactionId_, std::int32_t{isNew});
    if (Succeeded(hr)) link_->currentTransaction = transactionId_;
    return hr;
}

}  // namespace vq::ado
