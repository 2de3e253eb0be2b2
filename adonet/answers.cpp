// Requests that are answered from what the connection already knows, or by one call of the bridge.

#include <algorithm>

#include "adonet/catalog/catalog_manager.h"
#include "adonet/connection.h"
#include "adonet/messages.h"
#include "adonet/request_pool.h"
#include "adonet/syntax/sql_text.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

// The first of the provider's types that has the id in the request's argumentA, or null.
const TypeRow* RequestedType(const Connection& connection) {
    const auto typeId = static_cast<std::int32_t>(connection.Request().argumentA);
    const auto type = std::ranges::find(connection.Types(), typeId, &TypeRow::typeId);
    return type == connection.Types().end() ? nullptr : &*type;
}

}  // namespace

void Connection::GetTypeColumnSize() {
    if (const TypeRow* type = RequestedType(*this)) request_.SetResult(type->columnSize);
}

void Connection::GetTypeTableValue() {
    if (const TypeRow* type = RequestedType(*this)) request_.SetResult(type->typeTableValue);
}

void Connection::GetTypeList() {
    PoolList<DataTypeEntry> entries(PoolOf(request_));
    for (const TypeRow& type : Types()) {
        DataTypeEntry& entry = entries.Append();
        platform::CopyTruncated(entry.typeName, type.typeName);
        entry.typeId = type.typeId;
        entry.hostType = HostTypeField(type.hostType);
        entry.hasParams = type.HasParams();
        entry.takesScale = type.TakesScale();
    }
    request_.SetResult(entries.Release());
}

void Connection::ValidateIdentifier() {
    const bool plain = IsPlainIdentifier(platform::ViewOf(request_.ArgumentAs<const char16_t>()));
    request_.returnCode = plain ? ReturnCode::Success : ReturnCode::NoData;
}

// The runtime does not say how large its buffer is. It allows for the name and the quote characters around
// an owner and a name, so a name whose doubled quote characters need more room is refused.
void Connection::QuoteIdentifier() {
    constexpr std::size_t kRoomForQuoteCharacters = 4;
    const char16_t quote = Catalog().QuoteChar();
    if (quote == 0) return;
    auto* const buffer = request_.ArgumentAs<char16_t>();
    if (!buffer) {
        Fail(request_, MissingRecordMessage(u"name buffer"));
        return;
    }

    std::u16string_view name = platform::ViewOf(request_.sqlText);
    const std::size_t room = name.size() + kRoomForQuoteCharacters;
    std::u16string quoted;
    if (const std::size_t dot = name.find(u'.'); dot != name.npos) {
        quoted = DelimitName(name.substr(0, dot), quote) + u'.';
        name.remove_prefix(dot + 1);
    }
    quoted += DelimitName(name, quote);
    if (quoted.size() > room) {
        Fail(request_, u"The name holds too many quote characters to be quoted.");
        return;
    }
    FoldToUpper(quoted.data(), Syntax());
    std::copy_n(quoted.c_str(), quoted.size() + 1, buffer);
}

void Connection::GetCatalogOwner() {
    request_.SetResult(Catalog().GetCatalogOwner());
}

void Connection::IsSqlServer() {
    request_.SetResult(serverKind_ == ServerKind::SqlServer);
}

void Connection::IsSqlClient() {
    request_.SetResult(providerKind_ == ProviderKind::SqlClient);
}

// Having no object to give is not an error.
void Connection::GetConnectionObject() {
    Variant object;
    BridgeStatus status = BridgeStatus::Ok;
    const bool given =
        Succeeded(Bridge().GetConnectionObject(&object, &status)) && status >= BridgeStatus::Ok;
    request_.argument = given ? object.DetachObject() : nullptr;
}

HRESULT Connection::ApplyHostArgument() {
    return CallBridge(&AdoNetBridge::ApplyHostArgument, request_.ArgumentAs<void>());
}

}  // namespace vq::ado
