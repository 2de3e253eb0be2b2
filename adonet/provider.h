#pragma once

// The ADO.NET providers that the module knows by name, and the servers behind them.

#include <string_view>

#include "sdk/data_bridge.h"

namespace vq::ado {

// Namespaces compare without regard to case.
inline constexpr std::u16string_view kOleDbNamespace = u"System.Data.OleDb";
inline constexpr std::u16string_view kOdbcNamespace = u"System.Data.Odbc";
inline constexpr std::u16string_view kOrvClientNamespace = u"Tolvarn.Data.OrvClient";
inline constexpr std::u16string_view kSqlClientNamespace = u"System.Data.SqlClient";
inline constexpr std::u16string_view kOracleNamespace = u"Oracle.DataAccess.Client";
inline constexpr std::u16string_view kInformixNamespace = u"IBM.Data.Informix";  // ProviderKind::Other
inline constexpr std::u16string_view kDb2Namespace = u"IBM.Data.Db2";            // ProviderKind::Other

ProviderKind ProviderKindOf(std::u16string_view providerNamespace);

// These servers share procedure groups ("name;2"), linked servers, @@rowcount and the type "timestamp" for a
// row version.
constexpr bool SpeaksTransactSql(ServerKind server) {
    return server == ServerKind::SqlServer || server == ServerKind::Orv;
}

}  // namespace vq::ado
