// Reading and writing the blob of one column.

#include "adonet/command/host_value.h"
#include "adonet/command/sql_command.h"
#include "adonet/connection.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

std::u16string TextOf(const char16_t* field) {
    return std::u16string(platform::ViewOf(field));
}

// The Oracle provider finds the row of a large object again by its row id.
std::u16string SelectText(const DbRequest& request, ProviderKind provider) {
    return u"select " + TextOf(request.textArgument1) +
           (provider == ProviderKind::Oracle ? u", ROWID " : u" ") + TextOf(request.sqlText);
}

std::u16string_view PlaceholderOf(ProviderKind provider) {
    switch (provider) {
    case ProviderKind::OrvClient:
    case ProviderKind::SqlClient: return u"@Parm";
    case ProviderKind::Oracle: return u":1";
    default: return u"?";
    }
}

}  // namespace

HRESULT SqlCommand::SelectBlob() {
    request_.SetResult(0);
    Variant value;
    const HRESULT hr = connection_.CallBridge(&AdoNetBridge::SelectBlob,
                                              Bstr(SelectText(request_, connection_.Provider())), &value);
    if (Failed(hr)) return hr;
    if (value.IsEmpty()) request_.returnCode = ReturnCode::NoData;
    if (!value.IsArray()) return hr;
    if (value.Type() != VarType::ByteArray) return FailBlobData(request_);

    HostBuffer blob{};
    blob.StoreBlob({request_.CountArgumentAs<HostPool>(), request_.blobArgument}, value.Array().Bytes());
    request_.SetResult(blob.data);
    return hr;
}

HRESULT SqlCommand::UpdateBlob() {
    const ProviderKind provider = connection_.Provider();
    const std::u16string column = TextOf(request_.textArgument1);
    const std::u16string table = TextOf(request_.textArgument2);
    const std::u16string query = provider == ProviderKind::Oracle ? SelectText(request_, provider)
                                                                  : u"select " + column + u" from " + table;
    const std::u16string update = FillPlaceholders(
        u"update %s set %s = %s %s",
        {table, column, PlaceholderOf(provider), WhereClauseOf(platform::ViewOf(request_.sqlText))});

    const auto* blob = request_.ArgumentAs<const HostBlob>();
    const SafeArray bytes =
        blob && blob->count > 0 ? SafeArray::OfBytes({blob->Bytes(), blob->count}) : SafeArray();
    std::int32_t rowsAffected = 0;
    const HRESULT hr =
        connection_.CallBridge(&AdoNetBridge::UpdateBlob, Bstr(query), Bstr(update), bytes, &rowsAffected);
    if (Succeeded(hr)) rowCount_ = rowsAffected;
    return hr;
}

}  // namespace vq::ado
