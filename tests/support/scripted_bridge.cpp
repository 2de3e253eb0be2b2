#include "tests/support/scripted_bridge.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text.h"

namespace vq::test {
namespace {

constexpr const char* kSlotNames[] = {"Connect",
                                      "SetActiveTransaction",
                                      "EndTransaction",
                                      "Disconnect",
                                      "GetSchema",
                                      "FetchRow",
                                      "NextResult",
                                      "GetOutputValues",
                                      "Transaction",
                                      "ExecuteRpc",
                                      "Execute",
                                      "ExecuteProcedure",
                                      "ExecuteWithValues",
                                      "GetKeyColumns",
                                      "GetObjectText",
                                      "QueryRows",
                                      "QueryExists",
                                      "ExecuteScalar",
                                      "CloseReader",
                                      "SelectBlob",
                                      "UpdateBlob",
                                      "GetColumnDefaults",
                                      "ConnectShared",
                                      "ApplyHostArgument",
                                      "ReadConfigSection",
                                      "GetProviderNamespaces",
                                      "GetConnectionObject",
                                      "CheckFailover",
                                      "GetLastError"};
static_assert(std::size(kSlotNames) == static_cast<std::size_t>(Slot::GetLastError) + 1);

Variant Copy(BstrView text) {
    return text ? Variant(text.Text()) : Variant::Null();
}

Variant Copy(SafeArrayView array) {
    return array ? Variant(SafeArray(array)) : Variant::Null();
}

template <typename Number>
void Deliver(const Variant& value, Number* output) {
    *output = static_cast<Number>(value.To<std::int32_t>().value());
}

void Deliver(const Variant& value, Bstr* output) {
    EXPECT_FALSE(*output) << "A real bridge would leak this string.";
    if (value.IsText()) *output = Bstr(value.Text());
}

void Deliver(const Variant& value, SafeArray* output) {
    EXPECT_FALSE(*output) << "A real bridge would leak this array.";
    *output = SafeArray(value.Array());
}

void Deliver(const Variant& value, Variant* output) {
    EXPECT_TRUE(output->IsEmpty()) << "A real bridge would leak this variant.";
    *output = value;
}

}  // namespace

std::string BridgeCall::Text() const {
    std::string list;
    for (const Variant& argument : arguments) list += (list.empty() ? "" : ", ") + VariantText(argument);
    return kSlotNames[static_cast<std::size_t>(slot)] + ("(" + list + ")");
}

ScriptedBridge::ScriptedBridge() {
    standin::SetBridgeFactory(this);
}

ScriptedBridge::~ScriptedBridge() {
    standin::SetBridgeFactory(nullptr);
    EXPECT_EQ(references_, 0U) << "The bridge was not released.";
}

void ScriptedBridge::Reply(Slot slot, BridgeReply reply) {
    replies_[slot].push_back(std::move(reply));
}

void ScriptedBridge::Answer(Slot slot, std::vector<Variant> outputs) {
    Reply(slot, {.outputs = std::move(outputs)});
}

void ScriptedBridge::Warn(Slot slot, std::u16string warning, std::vector<Variant> outputs) {
    Reply(slot,
          {.outputs = std::move(outputs), .status = BridgeStatus::Warning, .warning = std::move(warning)});
}

void ScriptedBridge::Fail(Slot slot, std::int32_t serverCode, std::u16string message) {
    Reply(slot, {.status = BridgeStatus::Error, .serverCode = serverCode, .message = std::move(message)});
}

void ScriptedBridge::Break(Slot slot, HRESULT result) {
    Reply(slot, {.result = result});
}

void ScriptedBridge::Handle(Slot slot, Handler handler) {
    handlers_[slot] = std::move(handler);
}

void ScriptedBridge::RefuseCreation(std::u16string reason) {
    refusal_ = std::move(reason);
}

std::vector<BridgeCall> ScriptedBridge::CallsTo(Slot slot) const {
    std::vector<BridgeCall> calls;
    std::ranges::copy_if(calls_, std::back_inserter(calls),
                         [&](const auto& call) { return call.slot == slot; });
    return calls;
}

ScriptedBridge::Log ScriptedBridge::TakeLog() {
    Log log;
    for (const BridgeCall& call : std::exchange(calls_, {})) log.push_back(call.Text());
    return log;
}

HRESULT ScriptedBridge::CreateBridge(AdoNetBridge** bridge, char16_t* message, bool forExternal) {
    if (const auto reason = std::exchange(refusal_, std::nullopt)) {
        platform::CopyTruncated({message, kBridgeMessageCapacity}, *reason);
        return kFail;
    }
    createdForExternal_ = forExternal;
    AddRef();
    *bridge = this;
    return kOk;
}

std::optional<BridgeReply> ScriptedBridge::ScriptedReply(const BridgeCall& call) {
    if (std::deque<BridgeReply>& queue = replies_[call.slot]; !queue.empty()) {
        BridgeReply reply = std::move(queue.front());
        queue.pop_front();
        return reply;
    }
    if (const Handler& handler = handlers_[call.slot]) return handler(call);
    return std::nullopt;
}

BridgeReply ScriptedBridge::Record(BridgeCall call) {
    EXPECT_GT(references_, 0U) << call.Text() << " on a released bridge";
    if (call.slot == Slot::GetLastError) {
        const auto text = [](const std::u16string& value) {
            return value.empty() ? Variant() : Variant(value);
        };
        return ScriptedReply(call).value_or(
            BridgeReply{{lastProblem_.serverCode, text(lastProblem_.message), text(lastProblem_.warning)}});
    }
    BridgeReply reply = ScriptedReply(call).value_or(BridgeReply());
    if (reply.status != BridgeStatus::Ok) lastProblem_ = reply;
    calls_.push_back(std::move(call));
    return reply;
}

template <typename... Outputs>
HRESULT ScriptedBridge::Serve(BridgeCall call, BridgeStatus* status, Outputs*... outputs) {
    BridgeReply reply = Record(std::move(call));
    if (Failed(reply.result)) return reply.result;
    EXPECT_LE(reply.outputs.size(), sizeof...(outputs)) << "The script has too many outputs.";
    reply.outputs.resize(sizeof...(outputs));
    [[maybe_unused]] auto value = reply.outputs.begin();
    (Deliver(*value++, outputs), ...);
    if (status) *status = reply.status;
    return reply.result;
}

std::uint32_t ScriptedBridge::AddRef() {
    return ++references_;
}

std::uint32_t ScriptedBridge::Release() {
    EXPECT_GT(references_, 0U) << "The bridge was released once too often.";
    return references_ > 0 ? --references_ : 0;
}

HRESULT ScriptedBridge::Connect(ProviderKind provider, SafeArrayView values, ServerKind* server,
                                std::int32_t* versionLevel, Bstr* userName, BridgeStatus* status) {
    return Serve({Slot::Connect, {provider, Copy(values)}}, status, server, versionLevel, userName);
}

HRESULT ScriptedBridge::SetActiveTransaction(std::int32_t number, std::int32_t isNew, BridgeStatus* status) {
    return Serve({Slot::SetActiveTransaction, {number, isNew}}, status);
}

HRESULT ScriptedBridge::EndTransaction(std::int32_t number, BridgeStatus* status) {
    return Serve({Slot::EndTransaction, {number}}, status);
}

HRESULT ScriptedBridge::Disconnect(BridgeStatus* status) {
    return Serve({Slot::Disconnect, {}}, status);
}

HRESULT ScriptedBridge::GetSchema(SchemaCollection collection, SafeArrayView restrictions, SchemaFlags flags,
                                  std::int32_t* rowCount, SafeArray* rows, BridgeStatus* status) {
    return Serve({Slot::GetSchema, {collection, Copy(restrictions), flags}}, status, rowCount, rows);
}

HRESULT ScriptedBridge::FetchRow(SafeArrayView providerCodes, std::int32_t closeAtEnd, SafeArray* row,
                                 BridgeStatus* status) {
    return Serve({Slot::FetchRow, {Copy(providerCodes), closeAtEnd}}, status, row);
}

HRESULT ScriptedBridge::NextResult(std::int32_t* count, SafeArray* schema, BridgeStatus* status) {
    *schema = {};
    return Serve({Slot::NextResult, {}}, status, count, schema);
}

HRESULT ScriptedBridge::GetOutputValues(SafeArrayView providerCodes, SafeArray* values,
                                        BridgeStatus* status) {
    return Serve({Slot::GetOutputValues, {Copy(providerCodes)}}, status, values);
}

HRESULT ScriptedBridge::Transaction(TransactionAction action, BridgeStatus* status) {
    return Serve({Slot::Transaction, {action}}, status);
}

HRESULT ScriptedBridge::ExecuteRpc(BstrView name, SafeArrayView arguments, SafeArray* outputs,
                                   std::int32_t* rowsAffected, BridgeStatus* status) {
    return Serve({Slot::ExecuteRpc, {Copy(name), Copy(arguments)}}, status, outputs, rowsAffected);
}

HRESULT ScriptedBridge::Execute(BstrView text, StatementKind kind, std::int32_t flag, std::int32_t* count,
                                SafeArray* schema, BridgeStatus* status) {
    return Serve({Slot::Execute, {Copy(text), kind, flag}}, status, count, schema);
}

HRESULT ScriptedBridge::ExecuteProcedure(BstrView name, SafeArrayView parameters, std::int32_t flag,
                                         SafeArray* outputDescription, std::int32_t* columnCount,
                                         SafeArray* schema, BridgeStatus* status) {
    return Serve({Slot::ExecuteProcedure, {Copy(name), Copy(parameters), flag}}, status, outputDescription,
                 columnCount, schema);
}

HRESULT ScriptedBridge::ExecuteWithValues(BstrView text, SafeArrayView values, StatementKind kind,
                                          std::int32_t* count, SafeArray* schema, BridgeStatus* status) {
    return Serve({Slot::ExecuteWithValues, {Copy(text), Copy(values), kind}}, status, count, schema);
}

HRESULT ScriptedBridge::GetKeyColumns(BstrView owner, BstrView table, Bstr* names, BridgeStatus* status) {
    return Serve({Slot::GetKeyColumns, {Copy(owner), Copy(table)}}, status, names);
}

HRESULT ScriptedBridge::GetObjectText(BstrView query, Bstr* text, BridgeStatus* status) {
    return Serve({Slot::GetObjectText, {Copy(query)}}, status, text);
}

HRESULT ScriptedBridge::QueryRows(BstrView query, SafeArray* rows, std::int32_t* rowCount,
                                  BridgeStatus* status) {
    return Serve({Slot::QueryRows, {Copy(query)}}, status, rows, rowCount);
}

HRESULT ScriptedBridge::QueryExists(BstrView query, std::int32_t* count, BridgeStatus* status) {
    return Serve({Slot::QueryExists, {Copy(query)}}, status, count);
}

HRESULT ScriptedBridge::ExecuteScalar(BstrView text, Variant* value, BridgeStatus* status) {
    return Serve({Slot::ExecuteScalar, {Copy(text)}}, status, value);
}

HRESULT ScriptedBridge::CloseReader(BridgeStatus* status) {
    return Serve({Slot::CloseReader, {}}, status);
}

HRESULT ScriptedBridge::SelectBlob(BstrView query, Variant* blob, BridgeStatus* status) {
    return Serve({Slot::SelectBlob, {Copy(query)}}, status, blob);
}

HRESULT ScriptedBridge::UpdateBlob(BstrView query, BstrView update, SafeArrayView bytes,
                                   std::int32_t* rowsAffected, BridgeStatus* status) {
    return Serve({Slot::UpdateBlob, {Copy(query), Copy(update), Copy(bytes)}}, status, rowsAffected);
}

HRESULT ScriptedBridge::GetColumnDefaults(BstrView query, SafeArray* defaults, BridgeStatus* status) {
    return Serve({Slot::GetColumnDefaults, {Copy(query)}}, status, defaults);
}

HRESULT ScriptedBridge::ConnectShared(ProviderKind provider, SafeArrayView values, ServerKind* server,
                                      std::int32_t* versionLevel, Bstr* userName, BridgeStatus* status) {
    return Serve({Slot::ConnectShared, {provider, Copy(values)}}, status, server, versionLevel, userName);
}

HRESULT ScriptedBridge::ApplyHostArgument(void* argument, BridgeStatus* status) {
    return Serve({Slot::ApplyHostArgument, {std::uint64_t{reinterpret_cast<std::uintptr_t>(argument)}}},
                 status);
}

HRESULT ScriptedBridge::ReadConfigSection(BstrView name, SafeArray* values, BridgeStatus* status) {
    return Serve({Slot::ReadConfigSection, {Copy(name)}}, status, values);
}

HRESULT ScriptedBridge::GetProviderNamespaces(std::int32_t* count, SafeArray* names, BridgeStatus* status) {
    return Serve({Slot::GetProviderNamespaces, {}}, status, count, names);
}

HRESULT ScriptedBridge::GetConnectionObject(Variant* object, BridgeStatus* status) {
    return Serve({Slot::GetConnectionObject, {}}, status, object);
}

HRESULT ScriptedBridge::CheckFailover(std::int32_t* state) {
    return Serve({Slot::CheckFailover, {}}, nullptr, state);
}

HRESULT ScriptedBridge::GetLastError(std::int32_t* serverCode, Bstr* message, Bstr* warning) {
    return Serve({Slot::GetLastError, {}}, nullptr, serverCode, message, warning);
}

}  // namespace vq::test
