#pragma once

#include <string>
#include <string_view>

#include "sdk/bridge_rows.h"
#include "sdk/data_bridge.h"
#include "tests/support/test_database.h"
#include "tests/support/variant_text.h"

namespace vq::test {

// Drives the bridge over ODBC. An operation answers its outputs as VariantText writes them, or "error: " and
// the message; a warning is added after "warning: ".
class BridgeClient {
public:
    BridgeClient();
    explicit BridgeClient(const TestDatabase& database);  // connected as the owner

    AdoNetBridge* operator->() { return bridge_.get(); }
    BridgeStatus* Status() { return &status_; }
    std::string Outcome(HRESULT result, const Variant& output = {});

    // Answers the user's name.
    std::string Connect(std::u16string_view text, ProviderKind provider = ProviderKind::Odbc,
                        std::u16string_view providerNamespace = u"System.Data.Odbc");
    std::string Transaction(TransactionAction action);

    // These answer the count, and keep the schema.
    std::string Execute(std::u16string_view text, StatementKind kind = StatementKind::Query);
    std::string Bound(const char16_t* text, std::initializer_list<Variant> values, StatementKind kind);
    std::string NextResult();
    std::string Schema() const { return VariantText(SafeArray(schema_.View())); }

    // Fails the test unless every statement succeeds.
    void Setup(std::initializer_list<std::u16string_view> statements);

    std::string Fetch(std::initializer_list<ProviderCode> wanted = {});
    std::string Rows(std::u16string_view query);

private:
    BridgePtr bridge_;
    BridgeStatus status_ = BridgeStatus::Ok;
    SafeArray schema_;
};

}  // namespace vq::test
