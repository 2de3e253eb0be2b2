/*
 * Turns calls on the data bridge into strings that a test can compare at once. Each operation lets
 * the bridge fill local outputs and status_, then hands the result to Outcome, which reads status_
 * to choose between the output, an error message, and output with a warning. The status and the
 * latest schema stay in the object for later questions.
 */
#include "tests/standins/bridge_client.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/text.h"

namespace vq::test {

BridgeClient::BridgeClient() {
    AdoNetBridge* bridge = nullptr;
    char16_t message[kBridgeMessageCapacity] = {};
    EXPECT_EQ(BridgeCreate(&bridge, message, 0), kOk);
    bridge_.reset(bridge);
}

BridgeClient::BridgeClient(const TestDatabase& database) : BridgeClient() {
    const std::u16string login = u"UID=alice;PWD=" + database.Password() + u";";
    // Postgres reports the login name; for the other backends an empty user is expected.
    EXPECT_EQ(Connect(login + database.ProviderString()),
              database.GetBackend() == Backend::Postgres ? "'alice'" : "''");
}

std::string BridgeClient::Outcome(HRESULT result, const Variant& output) {
    // A failed HRESULT is recorded as a test failure and does not stop the function. Errors of the
    // database itself arrive through status_ instead, and only then is the bridge asked for its
    // message.
    EXPECT_EQ(result, kOk);
    if (status_ == BridgeStatus::Ok) return VariantText(output);
    std::int32_t code = 0;
    Bstr message;
    Bstr warning;
    EXPECT_EQ(bridge_->GetLastError(&code, &message, &warning), kOk);
    if (status_ == BridgeStatus::Error) return "error: " + platform::Utf16ToUtf8(message.Text());
    return VariantText(output) + " warning: " + platform::Utf16ToUtf8(warning.Text());
}

std::string BridgeClient::Connect(std::u16string_view text, ProviderKind provider,
                                  std::u16string_view providerNamespace) {
    const SafeArray values = SafeArray::Of({text, IsolationLevel::NotSet, 0, {}, 50, 0, providerNamespace});
    ServerKind server = ServerKind::Generic;
    std::int32_t version = 0;
    Bstr user;
    // The call stands in its own statement because the order in which arguments are evaluated is
    // unspecified: inside the call to Outcome, the user could be read before the bridge has filled
    // it in. The other operations with outputs follow the same rule.
    const HRESULT result = bridge_->Connect(provider, values, &server, &version, &user, &status_);
    return Outcome(result, user.Text());
}

std::string BridgeClient::Transaction(TransactionAction action) {
    return Outcome(bridge_->Transaction(action, &status_));
}

std::string BridgeClient::Execute(std::u16string_view text, StatementKind kind) {
    std::int32_t count = 0;
    // Cleared first, so that a statement that fails or yields no schema does not leave the
    // previous one behind.
    schema_ = {};
    const HRESULT result = bridge_->Execute(Bstr(text), kind, 1, &count, &schema_, &status_);
    return Outcome(result, count);
}

std::string BridgeClient::Bound(const char16_t* text, std::initializer_list<Variant> values,
                                StatementKind kind) {
    std::int32_t count = 0;
    schema_ = {};
    // A null text is passed on as a default Bstr and is never read as a string.
    const HRESULT result = bridge_->ExecuteWithValues(text ? Bstr(text) : Bstr(), SafeArray::Of(values), kind,
                                                      &count, &schema_, &status_);
    return Outcome(result, count);
}

std::string BridgeClient::NextResult() {
    std::int32_t count = 0;
    const HRESULT result = bridge_->NextResult(&count, &schema_, &status_);
    return Outcome(result, count);
}

void BridgeClient::Setup(std::initializer_list<std::u16string_view> statements) {
    for (const std::u16string_view statement : statements) {
        const std::string outcome = Execute(statement, StatementKind::NoResult);
        // The outcome is printed to show the database's message. The remaining statements still
        // run after a failure.
        EXPECT_EQ(status_, BridgeStatus::Ok) << outcome;
    }
}

std::string BridgeClient::Fetch(std::initializer_list<ProviderCode> wanted) {
    std::vector<std::int32_t> codes;
    for (const ProviderCode code : wanted) codes.push_back(ProviderCodeField(code));
    SafeArray row;
    // When no codes are wanted, the bridge gets a default SafeArray instead of an array of codes.
    const HRESULT result =
        bridge_->FetchRow(codes.empty() ? SafeArray() : SafeArray::OfInt32s(codes), 0, &row, &status_);
    return Outcome(result, std::move(row));
}

std::string BridgeClient::Rows(std::u16string_view query) {
    SafeArray rows;
    std::int32_t count = 0;
    const HRESULT result = bridge_->QueryRows(Bstr(query), &rows, &count, &status_);
    // The count must match the array even when the query fails.
    EXPECT_EQ(static_cast<std::size_t>(count), rows.Size());
    return Outcome(result, std::move(rows));
}

}  // namespace vq::test
