#include "adonet/profile/key_table.h"

#include "adonet/profile/profile_setup.h"
#include "adonet/resources/control_ids.h"

namespace vq::ado {
namespace {

using enum ProfileKeyKind;

// The runtime has the address of each handler, so each is an entry point of its own.
template <ProfileSetup::Handler handler>
std::int32_t VQ_CALL Serve(ProfileRequest request, ProfileInfo* info) {
    return ProfileSetup::CallHandler(handler, request, info);
}

}  // namespace

constinit const ProfileKeys kProfileKeys = {{
    {IDD_CONNECTION, IDC_PROFILE, u"Profile", ProfileName},
    {IDD_CONNECTION, IDC_NAMESPACE, u"Namespace", Text, u"", nullptr, Serve<&ProfileSetup::NamespaceHandler>},
    {IDD_CONNECTION, IDC_PROVIDER, u"Provider", Text, u"", nullptr, Serve<&ProfileSetup::ProviderHandler>},
    {IDD_CONNECTION, IDC_DATA_SOURCE, u"DataSource", Text, u"", nullptr,
     Serve<&ProfileSetup::DataSourceHandler>},
    {IDD_CONNECTION, IDC_LOG_ID, u"LogId", Login},
    {IDD_CONNECTION, IDC_LOG_PASS, u"LogPass", Login},
    {IDD_CONNECTION, IDC_DATA_LINK_ENABLE, u"DataLink Enable", DataLinkSwitch, u"1", nullptr,
     Serve<&ProfileSetup::DataLinkHandler>},
    {IDD_CONNECTION, IDC_DATA_LINK, u"Datalink", Text, u"", nullptr, Serve<&ProfileSetup::DataLinkHandler>},
    {IDD_CONNECTION, IDC_DATA_LINK_BROWSE, u"DataLink Browse", Button, u"", nullptr,
     Serve<&ProfileSetup::DataLinkBrowseHandler>},
    {IDD_CONNECTION, IDC_TRUSTED_CONNECTION, u"TrustedConnection", YesNo, u"", nullptr,
     Serve<&ProfileSetup::TrustedConnectionHandler>},
    {IDD_CONNECTION, IDC_DATABASE, u"Database", Text},
    {IDD_CONNECTION, IDC_PROVIDER_STRING, u"PROVIDERSTRING", Text},
    {IDD_CONNECTION, IDC_CONNECT_AS, u"CONNECTAS", Text, u"", nullptr,
     Serve<&ProfileSetup::ConnectAsHandler>},
    {IDD_CONNECTION, IDC_ADO_RELEASE, u"ADORelease", Text, u"", nullptr,
     Serve<&ProfileSetup::AdoReleaseHandler>},

    {IDD_SYSTEM, IDC_CATALOG_OWNER, u"VQCatalogOwner", Text},
    {IDD_SYSTEM, IDC_COMMIT_ON_DISCONNECT, u"CommitOnDisconnect", CommitOnDisconnect, u"Yes"},
    {IDD_SYSTEM, IDC_TRACE, u"DBMS", Dbms, u"ADO"},
    {IDD_SYSTEM, IDC_AUTO_COMMIT, u"AutoCommit", AutoCommit, u"False"},
    {IDD_SYSTEM, IDC_TIMEOUT, u"TimeOut", Number},
    {IDD_SYSTEM, IDC_PROCEDURE_OWNER, u"DefaultProcOwner", Text},
    {IDD_SYSTEM, IDC_COMMAND_TIMEOUT, u"CommandTimeOut", Number},
    {IDD_SYSTEM, IDC_PROCEDURE_CACHE, u"SPCache", Number, u"50"},
    {IDD_SYSTEM, IDC_CONFIG_SECTION, u"DbConfigSection", Text},

    {IDD_TRANSACTION, IDC_MAX_BLOB_SIZE, u"VQMaxBlobSize", Number, u"1024000"},
    {IDD_TRANSACTION, IDC_ISOLATION, u"Isolation", Text, u"Default", nullptr,
     Serve<&ProfileSetup::IsolationHandler>},
    {IDD_TRANSACTION, IDC_STATIC_BIND, u"StaticBind", YesNo, u"1"},
    {IDD_TRANSACTION, IDC_DISABLE_BIND, u"DisableBind", YesNo, u"1"},
    {IDD_TRANSACTION, IDC_NCHAR_BIND, u"NCharBind", YesNo, u"0"},
    {IDD_TRANSACTION, IDC_BIND_PROCEDURE_INPUT, u"BindSPInput", YesNo, u"0"},

    {IDD_SYNTAX, IDC_DELIMIT_IDENTIFIER, u"DelimitIdentifier", ThreeState},
    {IDD_SYNTAX, IDC_QUOTE_CHARACTER, u"IdentifierQuoteChar", Text},
    {IDD_SYNTAX, IDC_DATE_FORMAT, u"DateFormat", Text},
    {IDD_SYNTAX, IDC_DATE_TIME_FORMAT, u"DateTimeFormat", Text},
    {IDD_SYNTAX, IDC_TIME_FORMAT, u"TimeFormat", Text},
    {IDD_SYNTAX, IDC_DECIMAL_SEPARATOR, u"DecimalSeparator", Text, u"."},
    {IDD_SYNTAX, IDC_OUTER_JOIN_SYNTAX, u"OJSyntax", Text, u"ANSI_Escape", nullptr,
     Serve<&ProfileSetup::OJSyntaxHandler>},
    {IDD_SYNTAX, IDC_TRIM_SPACES, u"TrimSpaces", YesNo, u"0"},

    {IDD_DRIVER_SPECIFIC, IDC_CLIENT_ID, u"ClientId", Text},
    {IDD_DRIVER_SPECIFIC, IDC_SERVER_FAILOVER, u"SvrFailover", YesNo, u"0"},
    {IDD_DRIVER_SPECIFIC, IDC_FAILOVER_PARTNER, u"FailoverPartner", Text},
}};

}  // namespace vq::ado
