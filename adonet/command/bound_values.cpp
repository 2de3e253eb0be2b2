#include "adonet/command/bound_values.h"

#include <cstddef>
#include <utility>

#include "adonet/command/host_value.h"
#include "adonet/connection.h"
#include "adonet/dialect/type_table.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using Code = ProviderCode;

// Oracle refuses a value that is longer than the type that it is bound as.
Code OracleTextCode(std::size_t length, bool national) {
    constexpr std::size_t kMaxCharLength = 2000;
    constexpr std::size_t kMaxVarCharLength = 4000;
    if (length <= kMaxCharLength) return national ? Code::NChar : Code::Char;
    if (length <= kMaxVarCharLength) return national ? Code::NVarChar : Code::VarChar;
    return national ? Code::NText : Code::Text;
}

Code CodeToAnnounce(const Connection& connection, HostColumnType type, const Variant& value) {
    if (!IsCharacterType(type)) return MapTypeCode(type);
    const ProviderKind provider = connection.Provider();
    const bool national = connection.GetSettings().NCharBind;
    if (provider == ProviderKind::Oracle) return OracleTextCode(value.Text().size(), national);

    const auto choose = [type](Code fixed, Code varying) {
        if (type == HostColumnType::LongText) return Code::NText;
        return type == HostColumnType::Char ? fixed : varying;
    };
    if (national && provider == ProviderKind::OrvClient) return choose(Code::UniChar, Code::UniVarChar);
    if (national && (provider == ProviderKind::SqlClient || provider == ProviderKind::OleDb) &&
        connection.Server() != ServerKind::SqlPellora)
        return choose(Code::NChar, Code::NVarChar);
    return MapTypeCode(type);
}

}  // namespace

ArgumentBlock::~ArgumentBlock() {
    if (!release_ || !request_.argument) return;
    HostReleaseArgBlock(&request_, reinterpret_cast<std::byte*>(&request_) + offsetof(DbRequest, argument));
    request_.argument = nullptr;
}

std::vector<BindArgument*> ArgumentBlock::Arguments() const {
    return ItemsOf<BindArgument>(request_.ArgumentAs<HostList>());
}

HRESULT PackBoundValue(DbRequest& request, const BindArgument& argument, Variant& value) {
    if (argument.indicator < 0) return kOk;
    return ValueToVariant(request, FormOf(HostTypeOf(argument.hostType), ValueUse::BoundArgument),
                          argument.value, value);
}

HRESULT PackArgumentValues(const Connection& connection, std::span<BindArgument* const> arguments,
                           SafeArray& values) {
    values = SafeArray::OfSize(2 * arguments.size());
    auto element = values.Variants().begin();
    for (const BindArgument* argument : arguments) {
        Variant value;
        if (const HRESULT hr = PackBoundValue(connection.Request(), *argument, value); Failed(hr)) return hr;
        *element++ = CodeToAnnounce(connection, HostTypeOf(argument->hostType), value);
        *element++ = std::move(value);
    }
    return kOk;
}

}  // namespace vq::ado
