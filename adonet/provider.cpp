#include "adonet/provider.h"

#include <utility>

#include "platform/text.h"

namespace vq::ado {

ProviderKind ProviderKindOf(std::u16string_view providerNamespace) {
    static constexpr std::pair<std::u16string_view, ProviderKind> kKnownProviders[] = {
        {kOleDbNamespace, ProviderKind::OleDb},         {kOdbcNamespace, ProviderKind::Odbc},
        {kOrvClientNamespace, ProviderKind::OrvClient}, {kSqlClientNamespace, ProviderKind::SqlClient},
        {kOracleNamespace, ProviderKind::Oracle},
    };
    for (const auto& [name, kind] : kKnownProviders) {
        if (platform::EqualsIgnoringCase(name, providerNamespace)) return kind;
    }
    return ProviderKind::Other;
}

}  // namespace vq::ado
