#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/unknown.h"
#include "sdk/bridge_rows.h"
#include "standins/odbc/statement.h"
#include "standins/vqrth/driver.h"

namespace vq::standin {

// One open ODBC connection and its transaction. It is also the connection object that a bridge hands to the
// runtime, so bridges may share it; it closes with its last reference, and statements must go before that.
// Operations throw odbc::Error.
class Database final : public Unknown {
public:
    static ComPtr<Database> Open(std::u16string_view connectionText);
    // Another reference to the object; null when it is not a Database.
    static ComPtr<Database> From(Unknown* object);

    HRESULT VQ_CALL QueryInterface(const Guid& id, void** object) override;
    std::uint32_t VQ_CALL AddRef() override { return ++references_; }
    std::uint32_t VQ_CALL Release() override;

    const Driver& GetDriver() const { return driver_; }
    std::string DefaultOwner();

    void SetIsolation(IsolationLevel level);
    void SetCommandTimeout(std::uint32_t seconds) { commandTimeout_ = seconds; }

    // Outside a transaction every statement commits itself. No transaction is open after Commit or Rollback,
    // even when they fail.
    //
    // The connection has one transaction at a time, and it is its owner's: whoever began it, named by an
    // address that stays the same for that one. While it is open nobody else may begin, commit or roll back
    // one, nor run a statement, which would become part of the owner's work.
    void Begin(const void* owner);
    void Commit(const void* owner);
    void Rollback(const void* owner);

    // Throws odbc::Error while another owner's transaction is open.
    void RequireTurnOf(const void* owner) const;
    bool IsOwnedBy(const void* owner) const { return owner && transactionOwner_ == owner; }

    std::shared_ptr<odbc::Statement> NewStatement();
    std::shared_ptr<odbc::Statement> Prepare(std::u16string_view text);
    std::shared_ptr<odbc::Statement> Execute(std::u16string_view text);

    // What the server has warned about since the last call.
    std::string TakeWarnings() { return std::exchange(reports_.warnings, {}); }

private:
    explicit Database(const Driver& driver) : driver_(driver) {}
    ~Database();

    void Connect(std::u16string_view connectionText);
    void SetAttribute(SQLINTEGER attribute, std::uintptr_t value);
    bool IsLost();
    void SendTransactionEnd(SQLSMALLINT completion);
    std::shared_ptr<odbc::Statement> Send(std::u16string_view text,
                                          void (odbc::Statement::*send)(const std::string&));

    const Driver& driver_;
    odbc::Handle environment_;
    odbc::Handle connection_{SQL_HANDLE_DBC, environment_};
    odbc::Reports reports_;
    std::uint32_t commandTimeout_ = 0;
    std::uint32_t references_ = 1;
    const void* transactionOwner_ = nullptr;  // null when no transaction is open
};

}  // namespace vq::standin
