/*
 * Carries values in both directions between the bridge's variants and the ODBC layer, without
 * keeping any state. On the way in, ToParameter takes the SQL type from the provider code and the
 * payload from the kind of the variant itself, and sends texts through TextParameter for tidying.
 * On the way out, ToVariant parses a column's text for the wanted type, and falls back to the text
 * when parsing fails. ConvertsFaithfully stands apart from both: it judges a text against a type
 * and converts nothing.
 */
#include "standins/vqrth/values.h"

#include <algorithm>
#include <charconv>

#include "platform/text.h"

namespace vq::standin {
namespace {

// The whole text must be the number. std::from_chars takes no leading blank or plus sign, so " 5",
// "+5", "5x" and an empty text all give nothing, as does a number out of range.
template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// "2024-1-5 9:2:3.000000" becomes "2024-01-05 09:02:03", the form that sorts and compares as a text.
std::string PadDateTime(std::string_view text) {
    // Without a point, find gives npos, which min turns into the end of the text, so the fraction
    // is empty.
    const std::string_view fraction = text.substr(std::min(text.find('.'), text.size()));
    text.remove_suffix(fraction.size());
    // At i = 0 the caller's i - 1 wraps to the largest size_t, which the bounds check answers with
    // false, as if a separator stood there.
    const auto isDigit = [&](std::size_t i) { return i < text.size() && platform::IsAsciiDigit(text[i]); };
    std::string padded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A digit with no digit on either side is a one-digit field: the 1 in "2024-1-5" becomes
        // 01, while 2024 is left alone.
        if (isDigit(i) && !isDigit(i - 1) && !isDigit(i + 1)) padded += '0';
        padded += text[i];
    }
    // ".000000" is dropped, but ".250000" is kept whole, with its zeros.
    if (fraction.find_first_not_of(".0") != std::string_view::npos) padded += fraction;
    return padded;
}

// Unsigned types go to the next wider signed one, since 65535 does not fit a SMALLINT. UInt64 has
// no wider integer and becomes NUMERIC.
SQLSMALLINT SqlTypeOf(ProviderCode code) {
    switch (code) {
    case ProviderCode::Boolean: return SQL_BIT;
    case ProviderCode::TinyInt:
    case ProviderCode::Int16: return SQL_SMALLINT;
    case ProviderCode::UInt16:
    case ProviderCode::Int32: return SQL_INTEGER;
    case ProviderCode::UInt32:
    case ProviderCode::Int64: return SQL_BIGINT;
    case ProviderCode::UInt64:
    case ProviderCode::Money:
    case ProviderCode::Decimal: return SQL_NUMERIC;
    case ProviderCode::Float: return SQL_REAL;
    case ProviderCode::Double: return SQL_DOUBLE;
    case ProviderCode::Date: return SQL_TYPE_DATE;
    case ProviderCode::Time: return SQL_TYPE_TIME;
    case ProviderCode::DateTime: return SQL_TYPE_TIMESTAMP;
    case ProviderCode::VarBinary: return SQL_VARBINARY;
    default: return SQL_VARCHAR;
    }
}

odbc::Parameter TextParameter(SQLSMALLINT sqlType, std::string text) {
    if (sqlType == SQL_TYPE_DATE || sqlType == SQL_TYPE_TIME || sqlType == SQL_TYPE_TIMESTAMP) {
        return {sqlType, PadDateTime(text)};
    }
    // A text that does not parse as a 64-bit integer is bound as it stands, still under the BIGINT
    // type.
    if (sqlType == SQL_BIGINT) {
        if (const auto number = Parse<std::int64_t>(text)) return {sqlType, *number};
    }
    return {sqlType, std::move(text)};
}

// An ASCII byte is one UTF-16 unit of the same value, so such a text is copied straight into the
// Bstr. The lambda takes unsigned char because a signed char would make bytes from 0x80 up
// negative, and they would pass as ASCII.
Bstr ToBstr(std::string_view text) {
    const bool isAscii = std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
    if (!isAscii) return Bstr(platform::Utf8ToUtf16(text));
    Bstr result = Bstr::OfLength(text.size());
    std::ranges::copy(text, result.Data());
    return result;
}

// For an Int32, "42" becomes a number, while "3000000000" overflows and "1.5" stops at the point,
// so both stay texts.
template <typename Number>
Variant NumberOrText(std::string_view text) {
    if (const auto number = Parse<Number>(text)) return *number;
    return ToBstr(text);
}

// A column may hold a date, a time or both, whichever the caller wants.
Variant DateTimeText(std::string_view text, ProviderCode wanted) {
    const std::size_t gap = text.find_first_of(" T");
    const bool hasBoth = gap != std::string_view::npos;
    const std::string_view date = text.substr(0, gap);
    if (wanted == ProviderCode::Date) return ToBstr(date);
    // A text without a gap is taken to be the time already.
    if (wanted == ProviderCode::Time) return ToBstr(hasBoth ? text.substr(gap + 1) : text);
    // "2024-01-05T09:02:03" gets a blank for its T, and a bare "2024-01-05" gets midnight.
    return ToBstr(std::string(date).append(" ").append(hasBoth ? text.substr(gap + 1) : "00:00:00"));
}

// Takes a number within the bounds off the front, and the separator behind it unless the text ends there.
bool TakeField(std::string_view& text, int lowest, int highest, std::string_view separators) {
    const std::size_t end = std::min(text.find_first_of(separators), text.size());
    const std::optional<int> number = Parse<int>(text.substr(0, end));
    // The field is removed even when it turns out to be invalid, so the rest of the text is of no
    // use after a false.
    text.remove_prefix(std::min(end + 1, text.size()));
    return number && *number >= lowest && *number <= highest;
}

bool IsDateOrTime(std::string_view text) {
    if (text.ends_with('Z')) text.remove_suffix(1);
    // A missing character counts as npos, the largest position. A dash before the first colon
    // therefore means that a date leads, and "09:02:03" goes straight to the time.
    if (text.find('-') < text.find(':')) {
        if (!TakeField(text, 0, 9999, "-") || !TakeField(text, 1, 12, "-") || !TakeField(text, 1, 31, " T"))
            return false;
        if (text.empty()) return true;
    }
    // Hour, minute and second must all be there, as an empty field does not parse. The bounds
    // admit 24:00:00 and the leap second 23:59:60. An offset fails: in "09:02:03+02:00" the
    // seconds field would be "03+02:00".
    return TakeField(text, 0, 24, ":") && TakeField(text, 0, 59, ":") && TakeField(text, 0, 60, ".") &&
           std::ranges::all_of(text, platform::IsAsciiDigit);
}

}  // namespace

odbc::Parameter ToParameter(ProviderCode code, const Variant& value) {
    const SQLSMALLINT sqlType = SqlTypeOf(code);
    if (value.IsAbsent()) return {sqlType};
    if (value.IsText()) return TextParameter(sqlType, platform::Utf16ToUtf8(value.Text()));
    // Bytes are bound as VARBINARY whatever the code says.
    if (value.Type() == VarType::ByteArray) {
        const std::span<const std::uint8_t> bytes = value.Array().Bytes();
        return {SQL_VARBINARY, std::string(bytes.begin(), bytes.end())};
    }
    // Tested before the integers, so that a fraction reaches the driver as a double.
    if (value.Type() == VarType::Float || value.Type() == VarType::Double)
        return {sqlType, *value.To<double>()};
    if (const auto number = value.To<std::int64_t>()) {
        // A variant's True is commonly -1, but SQL_BIT takes 0 or 1, so every nonzero number
        // becomes 1.
        return {sqlType, code == ProviderCode::Boolean ? std::int64_t{*number != 0} : *number};
    }
    throw odbc::Error("The ODBC provider cannot bind an array or an object.");
}

Variant ToVariant(std::optional<std::string_view> value, ProviderCode wanted) {
    if (!value) return Variant::Null();
    switch (wanted) {
    case ProviderCode::Boolean:
    case ProviderCode::TinyInt:
    case ProviderCode::Int16:
    case ProviderCode::UInt16:
    // The narrow types share the 32-bit parse, so their own ranges are not enforced here: 40000
    // wanted as Int16 comes back as the number 40000.
    case ProviderCode::Int32: return NumberOrText<std::int32_t>(*value);
    // Parsed as unsigned, because values above 2147483647 would not fit the case above.
    case ProviderCode::UInt32: return NumberOrText<std::uint32_t>(*value);
    case ProviderCode::Float:
    case ProviderCode::Double: return NumberOrText<double>(*value);
    case ProviderCode::Date:
    case ProviderCode::Time:
    case ProviderCode::DateTime: return DateTimeText(*value, wanted);
    case ProviderCode::Binary:
    case ProviderCode::VarBinary:
    case ProviderCode::Image:
        return SafeArray::OfBytes({reinterpret_cast<const std::uint8_t*>(value->data()), value->size()});
    default: return ToBstr(*value);
    }
}

bool ConvertsFaithfully(std::string_view text, ProviderCode code) {
    switch (code) {
    case ProviderCode::TinyInt:
    case ProviderCode::Int16:
    case ProviderCode::Int32:
    // Only a point counts, so "12.0" is refused like "12.5", while "abc" passes.
    case ProviderCode::Int64: return std::ranges::find(text, '.') == text.end();
    case ProviderCode::Date:
    case ProviderCode::Time:
    case ProviderCode::DateTime: return IsDateOrTime(text);
    default: return true;
    }
}

}  // namespace vq::standin
