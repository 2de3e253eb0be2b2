// A data bridge that answers what a test tells it to and records every call, for the providers and servers
// that cannot run here.
//
//     ScriptedBridge bridge;
//     bridge.Answer(Slot::Connect, {ServerKind::SqlServer, 2, u"dbo"});
//     bridge.Fail(Slot::Execute, 547, u"Constraint violated");
//     ...
//     EXPECT_EQ(bridge.TakeLog(), (Log{"Execute('delete from t', 0, 1)"}));
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "standins/vqrth/bridge_base.h"
#include "standins/vqrth/bridge_factory.h"
#include "tests/support/variant_text.h"

namespace vq::test {

enum class Slot {
    Connect,
    SetActiveTransaction,
    EndTransaction,
    Disconnect,
    GetSchema,
    FetchRow,
    NextResult,
    GetOutputValues,
    Transaction,
    ExecuteRpc,
    Execute,
    ExecuteProcedure,
    ExecuteWithValues,
    GetKeyColumns,
    GetObjectText,
    QueryRows,
    QueryExists,
    ExecuteScalar,
    CloseReader,
    SelectBlob,
    UpdateBlob,
    GetColumnDefaults,
    ConnectShared,
    ApplyHostArgument,
    ReadConfigSection,
    GetProviderNamespaces,
    GetConnectionObject,
    CheckFailover,
    GetLastError
};

struct BridgeCall {
    Slot slot;
    std::vector<Variant> arguments;  // the inputs, in order; a null string or array is Null

    std::string Text() const;  // the slot's name and its arguments, each as VariantText writes it
};

struct BridgeReply {
    // The outputs in order, without the status. One that is missing or Empty is 0, null or Empty.
    std::vector<Variant> outputs;
    BridgeStatus status = BridgeStatus::Ok;
    HRESULT result = kOk;
    // What GetLastError answers after a status other than Ok. An empty text is a null string.
    std::int32_t serverCode = 0;
    std::u16string message;
    std::u16string warning;
};

// While it lives, vqrth hands it out in place of the bridge over ODBC. The test fails when the bridge is used
// without a reference, is left with one, or is given an output that is not empty.
class ScriptedBridge final : public standin::BridgeBase, private standin::BridgeFactory {
public:
    using Handler = std::function<BridgeReply(const BridgeCall&)>;
    using Log = std::vector<std::string>;

    ScriptedBridge();
    ScriptedBridge(const ScriptedBridge&) = delete;
    ScriptedBridge& operator=(const ScriptedBridge&) = delete;
    ~ScriptedBridge();

    // Each of these queues the reply to one call of the slot.
    void Reply(Slot slot, BridgeReply reply);
    void Answer(Slot slot, std::vector<Variant> outputs);
    void Warn(Slot slot, std::u16string warning, std::vector<Variant> outputs = {});
    void Fail(Slot slot, std::int32_t serverCode, std::u16string message);
    void Break(Slot slot, HRESULT result = kFail);  // the call itself fails

    // Answers whenever the slot's queue is empty. Without a handler such a call succeeds with no outputs.
    void Handle(Slot slot, Handler handler);

    // The next creation fails with this reason.
    void RefuseCreation(std::u16string reason);

    // Every call since the last TakeLog, but for GetLastError.
    const std::vector<BridgeCall>& Calls() const { return calls_; }
    std::vector<BridgeCall> CallsTo(Slot slot) const;
    Log TakeLog();

    std::uint32_t References() const { return references_; }
    bool CreatedForExternal() const { return createdForExternal_; }

    std::uint32_t VQ_CALL AddRef() override;
    std::uint32_t VQ_CALL Release() override;
    HRESULT VQ_CALL Connect(ProviderKind provider, SafeArrayView values, ServerKind* server,
                            std::int32_t* versionLevel, Bstr* userName, BridgeStatus* status) override;
    HRESULT VQ_CALL SetActiveTransaction(std::int32_t number, std::int32_t isNew,
                                         BridgeStatus* status) override;
    HRESULT VQ_CALL EndTransaction(std::int32_t number, BridgeStatus* status) override;
    HRESULT VQ_CALL Disconnect(BridgeStatus* status) override;
    HRESULT VQ_CALL GetSchema(SchemaCollection collection, SafeArrayView restrictions, SchemaFlags flags,
                              std::int32_t* rowCount, SafeArray* rows, BridgeStatus* status) override;
    HRESULT VQ_CALL FetchRow(SafeArrayView providerCodes, std::int32_t closeAtEnd, SafeArray* row,
                             BridgeStatus* status) override;
    HRESULT VQ_CALL NextResult(std::int32_t* count, SafeArray* schema, BridgeStatus* status) override;
    HRESULT VQ_CALL GetOutputValues(SafeArrayView providerCodes, SafeArray* values,
                                    BridgeStatus* status) override;
    HRESULT VQ_CALL Transaction(TransactionAction action, BridgeStatus* status) override;
    HRESULT VQ_CALL ExecuteRpc(BstrView name, SafeArrayView arguments, SafeArray* outputs,
                               std::int32_t* rowsAffected, BridgeStatus* status) override;
    HRESULT VQ_CALL Execute(BstrView text, StatementKind kind, std::int32_t flag, std::int32_t* count,
                            SafeArray* schema, BridgeStatus* status) override;
    HRESULT VQ_CALL ExecuteProcedure(BstrView name, SafeArrayView parameters, std::int32_t flag,
                                     SafeArray* outputDescription, std::int32_t* columnCount,
                                     SafeArray* schema, BridgeStatus* status) override;
    HRESULT VQ_CALL ExecuteWithValues(BstrView text, SafeArrayView values, StatementKind kind,
                                      std::int32_t* count, SafeArray* schema, BridgeStatus* status) override;
    HRESULT VQ_CALL GetKeyColumns(BstrView owner, BstrView table, Bstr* names, BridgeStatus* status) override;
    HRESULT VQ_CALL GetObjectText(BstrView query, Bstr* text, BridgeStatus* status) override;
    HRESULT VQ_CALL QueryRows(BstrView query, SafeArray* rows, std::int32_t* rowCount,
                              BridgeStatus* status) override;
    HRESULT VQ_CALL QueryExists(BstrView query, std::int32_t* count, BridgeStatus* status) override;
    HRESULT VQ_CALL ExecuteScalar(BstrView text, Variant* value, BridgeStatus* status) override;
    HRESULT VQ_CALL CloseReader(BridgeStatus* status) override;
    HRESULT VQ_CALL SelectBlob(BstrView query, Variant* blob, BridgeStatus* status) override;
    HRESULT VQ_CALL UpdateBlob(BstrView query, BstrView update, SafeArrayView bytes,
                               std::int32_t* rowsAffected, BridgeStatus* status) override;
    HRESULT VQ_CALL GetColumnDefaults(BstrView query, SafeArray* defaults, BridgeStatus* status) override;
    HRESULT VQ_CALL ConnectShared(ProviderKind provider, SafeArrayView values, ServerKind* server,
                                  std::int32_t* versionLevel, Bstr* userName, BridgeStatus* status) override;
    HRESULT VQ_CALL ApplyHostArgument(void* argument, BridgeStatus* status) override;
    HRESULT VQ_CALL ReadConfigSection(BstrView name, SafeArray* values, BridgeStatus* status) override;
    HRESULT VQ_CALL GetProviderNamespaces(std::int32_t* count, SafeArray* names,
                                          BridgeStatus* status) override;
    HRESULT VQ_CALL GetConnectionObject(Variant* object, BridgeStatus* status) override;
    HRESULT VQ_CALL CheckFailover(std::int32_t* state) override;
    HRESULT VQ_CALL GetLastError(std::int32_t* serverCode, Bstr* message, Bstr* warning) override;

private:
    HRESULT CreateBridge(AdoNetBridge** bridge, char16_t* message, bool forExternal) override;
    std::optional<BridgeReply> ScriptedReply(const BridgeCall& call);
    BridgeReply Record(BridgeCall call);
    template <typename... Outputs>
    HRESULT Serve(BridgeCall call, BridgeStatus* status, Outputs*... outputs);

    std::map<Slot, std::deque<BridgeReply>> replies_;
    std::map<Slot, Handler> handlers_;
    std::vector<BridgeCall> calls_;
    BridgeReply lastProblem_;
    std::optional<std::u16string> refusal_;
    std::uint32_t references_ = 0;
    bool createdForExternal_ = false;
};

}  // namespace vq::test
