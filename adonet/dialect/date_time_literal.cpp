// A date or a time as the server reads it in SQL.

#include "adonet/connection.h"
#include "adonet/dialect/dialect.h"
#include "adonet/messages.h"
#include "platform/text.h"
#include "sdk/shared_services.h"

namespace vq::ado {
namespace {

// A value without a time gets the date format even if it has no date either, so callers must rule
// out an empty value first.
std::u16string_view FormatFor(const HostDateTime& value, std::u16string_view date, std::u16string_view time,
                              std::u16string_view both) {
    if (!value.HasTime()) return date;
    return value.HasDate() ? both : time;
}

}  // namespace

HRESULT Dialect::FormatDateTimeLiteral() {
    // Cleared first, so that each failure below leaves 0 as the result.
    request_.SetResult(0);
    const auto* value = request_.ArgumentAs<const HostDateTime>();
    if (!value || (!value->HasDate() && !value->HasTime()))
        return Fail(request_, u"The value has neither a date nor a time.");

    const Settings& settings = connection_.GetSettings();
    // A format set on the connection wins. An empty one means that none is set, and the choice
    // falls to DefaultLiteral, which a dialect may override.
    const std::u16string_view format =
        FormatFor(*value, settings.DateFormat, settings.TimeFormat, settings.DateTimeFormat);
    std::u16string literal;
    const HRESULT hr =
        format.empty() ? DefaultLiteral(*value, literal) : FormatLiteral(*value, format, literal);
    if (Failed(hr)) return hr;
    // The wrapper goes round a date without a time, whichever format made it: 2024-05-01 becomes
    // DATETIME (2024-05-01) YEAR TO DAY. An override of DefaultLiteral must therefore not add it
    // too.
    if (Server() == ServerKind::Informix && !value->HasTime())
        literal = u"DATETIME (" + literal + u") YEAR TO DAY";

    const std::span<char16_t> buffer = connection_.LiteralBuffer();
    // A shortened literal would be different SQL, so a copy of fewer characters than the literal
    // has is an error, and the result stays 0.
    if (platform::CopyTruncated(buffer, literal) < literal.size())
        return Fail(request_, u"The date or time literal is too long.");
    // The result points into the connection's buffer, not to a pool copy, so the runtime does not
    // own it.
    request_.SetResult(buffer.data());
    return kOk;
}

HRESULT Dialect::DefaultLiteral(const HostDateTime& value, std::u16string& literal) const {
    const std::u16string_view format =
        FormatFor(value, record_.DateLiteralFormat, record_.TimeLiteralFormat, record_.DateTimeLiteralFormat);
    return FormatLiteral(value, format, literal);
}

HRESULT Dialect::FormatLiteral(const HostDateTime& value, std::u16string_view format,
                               std::u16string& literal) const {
    // The host works in two steps: it compiles the format, then applies it to the value. Any
    // answer but 0 from the first is an error number, which is passed on through the request. The
    // format is copied to a string because a view need not end with a terminator.
    CompiledDateTimeFormat compiled{};
    if (const std::int32_t error =
            HostCompileDateTimeFormat(&compiled, std::u16string(format).c_str(), kDateTimeTextCapacity)) {
        HostSetFormatError(&request_, error);
        request_.returnCode = ReturnCode::Error;
        return kFail;
    }
    // Zeroed, because the assignment below reads up to the first null character.
    char16_t text[kDateTimeTextCapacity] = {};
    HostFormatDateTime(text, kDateTimeTextCapacity, &compiled, &value, 0);
    literal = text;
    return kOk;
}

}  // namespace vq::ado
