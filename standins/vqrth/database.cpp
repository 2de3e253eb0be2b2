#include "standins/vqrth/database.h"

#include <functional>

#include "platform/text.h"
#include "platform/variant.h"
#include "standins/vqrth/connection_text.h"

namespace vq::standin {
namespace {

constexpr Guid kDatabaseId = {0x6f1c52d4, 0x8b37, 0x4e0a, {0x9d, 0x55, 0x21, 0xc7, 0x0e, 0xa4, 0x3b, 0x98}};

std::uintptr_t OdbcIsolation(IsolationLevel level) {
    switch (level) {
    case IsolationLevel::ReadUncommitted: return SQL_TXN_READ_UNCOMMITTED;
    case IsolationLevel::ReadCommitted: return SQL_TXN_READ_COMMITTED;
    case IsolationLevel::RepeatableRead: return SQL_TXN_REPEATABLE_READ;
    case IsolationLevel::Snapshot:  // ODBC has none; this is the nearest that promises no less
    case IsolationLevel::Serializable: return SQL_TXN_SERIALIZABLE;
    default: throw odbc::Error("The ODBC provider does not support this isolation level.");
    }
}

}  // namespace

ComPtr<Database> Database::Open(std::u16string_view connectionText) {
    ComPtr<Database> database(new Database(DriverFor(connectionText)));
    database->Connect(connectionText);
    return database;
}

ComPtr<Database> Database::From(Unknown* object) {
    void* database = nullptr;
    if (!object || Failed(object->QueryInterface(kDatabaseId, &database))) return nullptr;
    return ComPtr<Database>(static_cast<Database*>(database));
}

Database::~Database() {
    if (transactionOwner_) SQLEndTran(SQL_HANDLE_DBC, connection_.Get(), SQL_ROLLBACK);
    SQLDisconnect(connection_.Get());
}

HRESULT Database::QueryInterface(const Guid& id, void** object) {
    *object = id == kDatabaseId || id == Unknown::kId ? this : nullptr;
    if (!*object) return kNoInterface;
    AddRef();
    return kOk;
}

std::uint32_t Database::Release() {
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
}

void Database::Connect(std::u16string_view connectionText) {
    if (const auto seconds = FindConnectionItem(connectionText, u"Connect Timeout")) {
        SetAttribute(SQL_ATTR_LOGIN_TIMEOUT, platform::Variant(*seconds).To<std::uint32_t>().value_or(0));
    }
    const std::string text = platform::Utf16ToUtf8(ConnectionTextFor(driver_, connectionText));
    connection_.Check(SQLDriverConnect(connection_.Get(), nullptr, odbc::AsSqlText(text.c_str()), SQL_NTS,
                                       nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
}

void Database::SetAttribute(SQLINTEGER attribute, std::uintptr_t value) {
    connection_.Check(SQLSetConnectAttr(connection_.Get(), attribute, odbc::AsAttribute(value), 0));
}

std::string Database::DefaultOwner() {
    if (driver_.defaultOwnerQuery) {
        const auto statement = NewStatement();
        statement->ExecuteDirect(driver_.defaultOwnerQuery);
        return std::string(statement->Fetch() ? statement->Read(0).value_or("") : "");
    }
    char name[256] = {};
    SQLSMALLINT length = 0;
    connection_.Check(SQLGetInfo(connection_.Get(), SQL_USER_NAME, name, sizeof name, &length));
    return name;
}

void Database::SetIsolation(IsolationLevel level) {
    if (level != IsolationLevel::NotSet) SetAttribute(SQL_ATTR_TXN_ISOLATION, OdbcIsolation(level));
}

void Database::RequireTurnOf(const void* owner) const {
    if (transactionOwner_ && transactionOwner_ != owner)
        throw odbc::Error(
            "Another transaction on this connection is open; it must commit or roll back first.");
}

void Database::Begin(const void* owner) {
    RequireTurnOf(owner);
    if (transactionOwner_) return;
    if (driver_.transactionsAsStatements) {
        Execute(u"begin");
    } else {
        SetAttribute(SQL_ATTR_AUTOCOMMIT, SQL_AUTOCOMMIT_OFF);
    }
    transactionOwner_ = owner;
    reports_.fetchFailed = false;
}

void Database::SendTransactionEnd(SQLSMALLINT completion) {
    if (driver_.transactionsAsStatements) {
        Execute(completion == SQL_COMMIT ? u"commit" : u"rollback");
        return;
    }
    connection_.Check(SQLEndTran(SQL_HANDLE_DBC, connection_.Get(), completion));
    SetAttribute(SQL_ATTR_AUTOCOMMIT, SQL_AUTOCOMMIT_ON);
}

bool Database::IsLost() {
    SQLUINTEGER dead = SQL_CD_FALSE;
    SQLGetConnectAttr(connection_.Get(), SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
    return dead == SQL_CD_TRUE;
}

void Database::Commit(const void* owner) {
    RequireTurnOf(owner);
    if (!transactionOwner_) return;
    try {
        // A driver that knows its connection to be lost finds nothing to commit, and calls that a success.
        if (IsLost()) throw odbc::Error("The connection was lost, and the transaction with it.");
        if (driver_.failedFetchRollsBack && reports_.fetchFailed)
            throw odbc::Error("The transaction was rolled back when a fetch failed.");
        SendTransactionEnd(SQL_COMMIT);
        transactionOwner_ = nullptr;
    } catch (const odbc::Error& commitError) {
        try {
            Rollback(owner);
        } catch (const odbc::Error&) {
            throw commitError;  // the more telling of the two
        }
        throw;
    }
}

void Database::Rollback(const void* owner) {
    RequireTurnOf(owner);
    if (std::exchange(transactionOwner_, nullptr)) SendTransactionEnd(SQL_ROLLBACK);
}

std::shared_ptr<odbc::Statement> Database::NewStatement() {
    return std::make_shared<odbc::Statement>(connection_, commandTimeout_, reports_);
}

std::shared_ptr<odbc::Statement> Database::Send(std::u16string_view text,
                                                void (odbc::Statement::*send)(const std::string&)) {
    auto statement = NewStatement();
    std::string narrow = platform::Utf16ToUtf8(text);
    if (driver_.adaptStatement) {
        DriverText adapted = driver_.adaptStatement(narrow);
        if (adapted.needsStaticCursor)
            statement->Call(SQLSetStmtAttr, SQL_ATTR_CURSOR_TYPE, odbc::AsAttribute(SQL_CURSOR_STATIC), 0);
        narrow = std::move(adapted.text);
    }
    std::invoke(send, *statement, narrow);
    return statement;
}

std::shared_ptr<odbc::Statement> Database::Prepare(std::u16string_view text) {
    return Send(text, &odbc::Statement::Prepare);
}

std::shared_ptr<odbc::Statement> Database::Execute(std::u16string_view text) {
    return Send(text, &odbc::Statement::ExecuteDirect);
}

}  // namespace vq::standin
