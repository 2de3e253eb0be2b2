// Single values that the server is asked for.

#include <cstring>

#include "adonet/catalog/catalog_manager.h"
#include "adonet/connection.h"
#include "adonet/messages.h"
#include "adonet/syntax/sql_text.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using platform::ViewOf;

bool WantsDecimal(const DbRequest& request) {
    return HostTypeOf(request.argumentC) == HostColumnType::Decimal;
}

// Empty when the server has no identity values.
std::u16string IdentityStatement(const Connection& connection) {
    const std::u16string& setting = connection.GetSettings().getIdentity;
    if (setting.find(u'&') != setting.npos) return connection.Catalog().RenderIdentityTemplate(setting);
    if (!setting.empty()) return setting;

    // Only Informix's query has a placeholder.
    return FillPlaceholders(connection.Syntax().IdentityValueQuery,
                            {WantsDecimal(connection.Request()) ? u"serial8" : u"sqlca.sqlerrd1"});
}

HRESULT StoreDecimal(DbRequest& request, const Variant& value) {
    // By way of an integer, since the text of a double has only 15 digits.
    const std::optional<std::int64_t> number = value.IsText() ? std::nullopt : value.To<std::int64_t>();
    const std::optional<std::u16string> text = number ? platform::NumberText(*number) : value.ToText();
    const bool stored = text && HostTextToDecimal(request.ArgumentAs<HostDecimal>(), text->c_str());
    return stored ? kOk : Fail(request, Message::DecimalConversion);
}

HRESULT StoreInt32(DbRequest& request, const Variant& value) {
    const std::optional<std::int32_t> number =
        value.IsText() ? Variant(LeadingInteger(value.Text())).To<std::int32_t>() : value.To<std::int32_t>();
    if (!number) return Fail(request, u"The identity value does not fit in 32 bits.");
    std::memcpy(request.argument, &*number, sizeof *number);
    return kOk;
}

}  // namespace

HRESULT Connection::GetObjectId() {
    const bool alreadyKnown = request_.ArgumentAsNumber() >= 0;
    if (alreadyKnown) return kFail;
    if (!Syntax().Flags.UseObjectIds) return kOk;
    if (IsEmpty(request_.ownerName)) return kFail;

    const std::u16string query = FillPlaceholders(
        u"select object_id('%s.%s')",
        {EscapeLiteral(request_, request_.ownerName), EscapeLiteral(request_, ViewOf(request_.sqlText))});
    Variant id;
    const HRESULT hr = CallBridge(&AdoNetBridge::ExecuteScalar, Bstr(query), &id);
    if (Succeeded(hr)) request_.SetResult(id.To<std::int32_t>().value_or(0));
    return hr;
}

HRESULT Connection::GetIdentityValue() {
    const std::u16string statement = IdentityStatement(*this);
    if (statement.empty()) return kOk;
    if (!request_.argument) return Fail(request_, MissingRecordMessage(u"identity value"));

    Variant value;
    HRESULT hr = CallBridge(&AdoNetBridge::ExecuteScalar, Bstr(statement), &value);
    if (Failed(hr) || value.IsAbsent()) return hr;

    hr = WantsDecimal(request_) ? StoreDecimal(request_, value) : StoreInt32(request_, value);
    request_.SetResult(Succeeded(hr));
    return hr;
}

HRESULT Connection::SetQuotedIdentifier(bool on) {
    std::u16string statement;
    switch (serverKind_) {
    case ServerKind::Orv:
    case ServerKind::SqlServer: statement = u"SET QUOTED_IDENTIFIER "; break;
    case ServerKind::SqlPellora: statement = u"SET TEMPORARY OPTION QUOTED_IDENTIFIER = "; break;
    default: return kOk;
    }
    Variant ignored;
    return CallBridge(&AdoNetBridge::ExecuteScalar, Bstr(statement + (on ? u"ON" : u"OFF")), &ignored);
}

}  // namespace vq::ado
