#include "adonet/syntax/native_type.h"

#include <algorithm>

#include "platform/text.h"

namespace vq::ado {
namespace {

using platform::NumberText;

struct TypeText {
    ProviderCode typeId;
    std::u16string_view text;
};

constexpr TypeText kInformixTypes[] = {
    {ProviderCode::IntervalDayToSecond, u"INTERVAL DAY(3) to DAY"},
    {ProviderCode::DateTime, u"DATETIME YEAR TO FRACTION(5)"},
    {ProviderCode::Time, u"DATETIME HOUR TO FRACTION(5)"},
};

// These take their precision before the word "identity".
constexpr TypeText kIdentityTypes[] = {
    {IdentityOf(ProviderCode::Decimal), u"decimal"},
    {IdentityOf(ProviderCode::Numeric), u"numeric"},
};

std::optional<std::u16string> FindText(std::span<const TypeText> table, std::int32_t typeId) {
    const auto found = std::ranges::find(table, static_cast<ProviderCode>(typeId), &TypeText::typeId);
    if (found == table.end()) return std::nullopt;
    return std::u16string(found->text);
}

// The runtime holds a 64-bit integer column as a decimal.
HostColumnType ListedHostType(const ColumnRecord& column) {
    const HostColumnType hostType = HostTypeOf(column.hostType);
    if (hostType != HostColumnType::Decimal) return hostType;

    const auto typeId = static_cast<ProviderCode>(column.typeId);
    if (typeId == ProviderCode::UInt64) return HostColumnType::UInt64;
    if (typeId == ProviderCode::Int64 || typeId == IdentityOf(ProviderCode::Int64))
        return HostColumnType::Int64;
    return hostType;
}

const TypeRow* FindType(const ColumnRecord& column, const TypeList& types, TypeMatch match) {
    const HostColumnType hostType = ListedHostType(column);
    const auto found = std::ranges::find_if(types, [&](const TypeRow& type) {
        if (type.hostType != hostType) return false;
        if (match == TypeMatch::HostTypeOnly) return true;
        // As an unsigned number, the size of a type without a limit is the largest.
        const bool fits = !type.HasParams() || static_cast<std::uint32_t>(type.columnSize) >= column.length;
        return type.typeId == column.typeId && fits;
    });
    return found == types.end() ? nullptr : &*found;
}

bool IsBitData(std::u16string_view typeName) {
    return platform::EqualsIgnoringCase(typeName, u"character () for bit data") ||
           platform::EqualsIgnoringCase(typeName, u"varchar () for bit data");
}

std::u16string WithParameters(const TypeRow& type, const ColumnRecord& column) {
    const std::u16string& name = type.typeName;
    if (IsBitData(name))
        return name.substr(0, name.find(u'(') + 1) + NumberText(column.length) + u") FOR BIT DATA";

    const std::u16string length = NumberText(column.length != 0 ? column.length : type.typeTableValue);
    if (const auto plainName = FindText(kIdentityTypes, type.typeId))
        return *plainName + u'(' + length + u") identity";

    const std::u16string scale = NumberText(column.scale);
    if (type.hostType == HostColumnType::Time || type.hostType == HostColumnType::DateTime)
        return name + u'(' + scale + u')';
    return name + u'(' + (type.TakesScale() ? length + u',' + scale : length) + u')';
}

}  // namespace

std::optional<std::u16string> GetNativeTypeText(const ColumnRecord& column, const TypeList& types,
                                                ServerKind server, TypeMatch match) {
    if (server == ServerKind::Informix)
        if (auto fixed = FindText(kInformixTypes, column.typeId)) return fixed;

    const TypeRow* type = FindType(column, types, match);
    if (!type) return std::nullopt;
    return type->HasParams() ? WithParameters(*type, column) : type->typeName;
}

}  // namespace vq::ado
