// Opening the .NET connection, and reading the settings that go with it.

#include "adonet/catalog/catalog_manager.h"
#include "adonet/command/sql_command.h"
#include "adonet/connection.h"
#include "adonet/connection_string.h"
#include "adonet/dbparm.h"
#include "adonet/dialect/dialect.h"
#include "adonet/messages.h"
#include "adonet/provider.h"
#include "adonet/request_pool.h"
#include "adonet/text.h"
#include "platform/message_box.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

// Any ShareID other than 0 makes OpenBridge take the shared route, which an external connection
// needs.
constexpr std::int32_t kExternalShareId = 1;
constexpr std::int32_t kFirstLevelWithMirroring = 1;

// Looks only for the key, not for a particular release of the framework.
bool IsDotNetFrameworkInstalled() {
    return platform::MachineRegistryKeyExists(u"SOFTWARE\\Microsoft\\.NETFramework");
}

// On failure the reason is in the request's message.
HRESULT CreateBridge(DbRequest& request, bool forExternal, BridgePtr& bridge) {
    // The caller's pointer takes over the bridge only on success, and is left as it was on
    // failure. The external variant is given the whole request, the other one just its message
    // buffer.
    AdoNetBridge* created = nullptr;
    const HRESULT hr = forExternal ? BridgeCreateForExternal(&created, &request)
                                   : BridgeCreate(&created, request.messageText, 0);
    if (Succeeded(hr)) bridge.reset(created);
    return hr;
}

// The bridge finds each value by its position in the array, so the indexes must match what it
// expects. Oracle gets a longer array, whose extra places are filled at the end.
SafeArray ConnectValues(const DbRequest& request, const Settings& settings, ProviderKind provider,
                        std::u16string_view connectionText) {
    using namespace connect_value;

    const bool oracle = provider == ProviderKind::Oracle;
    SafeArray array = SafeArray::OfSize(oracle ? kOracleSize : kSize);
    const std::span<Variant> values = array.Variants();
    values[kConnectionText] = connectionText;
    values[kIsolation] = settings.Isolation;
    values[kCommandTimeout] = settings.CommandTimeOut;
    values[kProcedureCacheSize] = settings.SPCache;
    // The explicit type makes this a 32-bit integer in the array, whatever type the setting has.
    values[kNewerProviderRelease] = std::int32_t{settings.newerProviderRelease};
    values[kNamespace] = settings.Namespace;
    // For Oracle a ConnectAs setting wins over the log id. A trusted connection without it leaves
    // the place of the user unset.
    if (oracle && !settings.ConnectAs.empty()) {
        values[kUser] = OracleSessionUser(settings.ConnectAs);
    } else if (!IsEmpty(request.logId) && !settings.TrustedConnection) {
        values[kUser] = platform::ViewOf(request.logId);
    }
    if (oracle) {
        values[kServerFailover] = std::int32_t{settings.SvrFailover};
        values[kClientId] = settings.ClientId;
    }
    return array;
}

// The connection text is not among these values. An external connection makes the array longer, by
// the connection object and the isolation level.
SafeArray SharedConnectValues(const Settings& settings, Unknown* externalConnection) {
    using namespace shared_connect_value;

    SafeArray array = SafeArray::OfSize(externalConnection ? kExternalSize : kSize);
    const std::span<Variant> values = array.Variants();
    values[kShareId] = settings.ShareID;
    values[kCommandTimeout] = settings.CommandTimeOut;
    values[kProcedureCacheSize] = settings.SPCache;
    values[kNewerProviderRelease] = std::int32_t{settings.newerProviderRelease};
    values[kNamespace] = settings.Namespace;
    if (externalConnection) {
        values[kConnectionObject] = Variant::Object(externalConnection);
        values[kIsolation] = settings.Isolation;
    }
    return array;
}

// The texts that a preview answers. They start empty, and belong to the runtime.
struct PreviewBuffers {
    // These spans serve only for writing within the capacity. They do not own the memory.
    std::span<char16_t> connectionText;
    std::span<char16_t> dbParm;
    std::span<char16_t> providerNamespace;
};

// The request gets all three or none.
PreviewBuffers AttachPreviewBuffers(DbRequest& request) {
    // All three texts are allocated while local owners hold them, so an allocation that throws
    // frees the earlier ones and leaves the request untouched. Ownership is given up only after
    // the request has the addresses.
    const Pool pool = PoolOf(request);
    PoolText connectionText = pool.NewText(kConnectionTextCapacity);
    PoolText dbParm = pool.NewText(kDbParmPreviewCapacity);
    PoolText providerNamespace = pool.NewText(kSettingCapacity);

    request.argument = connectionText.get();
    request.textArgument1 = dbParm.get();
    request.textArgument2 = providerNamespace.get();
    return {{connectionText.release(), kConnectionTextCapacity},
            {dbParm.release(), kDbParmPreviewCapacity},
            {providerNamespace.release(), kSettingCapacity}};
}

// A missing element and one that has no text both come back empty, so callers can treat empty as
// "not set".
std::u16string TextAt(const SafeArray& values, std::size_t index) {
    const Variant* value = values.At(index);
    return value ? value->ToText().value_or(u"") : u"";
}

}  // namespace

HRESULT Connection::Connect() {
    // The bridge comes first, because reading the configuration section below already calls it.
    if (const HRESULT hr = CreateBridge(request_, externalConnection_ != nullptr, link_->bridge);
        Failed(hr)) {
        // A failed creation leaves only a message in the request, so the return code is set here.
        request_.returnCode = ReturnCode::Error;
        return hr;
    }

    DbParmReader reader(request_, settings_);
    // The connect parameters go first, since they can name the configuration section that the next
    // step reads with the same reader.
    if (const HRESULT hr = reader.ParseConnectDBParms(); Failed(hr)) return hr;
    if (const HRESULT hr = ReadConfigSection(reader); Failed(hr)) return hr;
    // Set after both parsing steps, so that no parameter can replace it.
    if (externalConnection_) settings_.ShareID = kExternalShareId;

    // Waits until the settings are complete, because the provider follows from the namespace.
    providerKind_ = ProviderKindOf(settings_.Namespace);
    const std::optional<std::u16string> text =
        BuildConnectionString(request_, settings_, Passwords::Included);
    if (!text) return kFail;

    std::int32_t versionLevel = 0;
    if (const HRESULT hr = OpenBridge(*text, versionLevel); Failed(hr)) return hr;
    // The dialect needs the version level, which is known only once the connection is open.
    dialect_ = Dialect::Create(*this, versionLevel);
    // Set as soon as the session is open, so it is also 1 when one of the two steps below fails.
    request_.connected = 1;

    if (const HRESULT hr = SettleQuoting(); Failed(hr)) return hr;
    if (const HRESULT hr = dialect_->LoadTypeList(); Failed(hr)) return hr;

    catalogManager_ = std::make_unique<CatalogManager>(*this);
    // The command keeps a reference to the result set, so the result set must be created first.
    resultSet_ = std::make_unique<ResultSet>(*this);
    sqlCommand_ = std::make_unique<SqlCommand>(*this, *resultSet_);
    return kOk;
}

// Connects, and then makes sure of the catalog tables. Trouble with the catalog does not fail the
// connect: the request is marked as having no catalog and the answer is still success.
HRESULT Connection::ConnectChecked() {
    if (!IsDotNetFrameworkInstalled()) return Fail(request_, Message::DotNetMissing);
    if (const HRESULT hr = Connect(); Failed(hr)) return hr;

    if (Syntax().Flags.NoCatalog) request_.catalogUnavailable = 1;
    if (request_.catalogUnavailable) return kOk;
    // Both are tested, because a step can report its failure through the request's return code
    // while its HRESULT is a success.
    if (Failed(Catalog().EnsureCatalogTables()) || request_.returnCode != ReturnCode::Success)
        GoOnWithoutCatalog();
    return kOk;
}

// Tells the user why, and lets the connect succeed.
void Connection::GoOnWithoutCatalog() {
    constexpr std::size_t kLongestReason = 500;
    // Copied rather than viewed, since the request's message is cleared at the end. At most 500
    // characters of it are shown, followed on a new line by the general warning.
    std::u16string warning(platform::ViewOf(request_.messageText).substr(0, kLongestReason));
    if (!warning.empty()) warning += u'\n';
    warning += LoadMessage(Message::CatalogUnavailable);

    const auto* const given = request_.ArgumentAs<const ConnectRecord>();
    // Without a connect record the box gets the default window and caption.
    const ConnectRecord box = given ? *given : ConnectRecord{};
    platform::ShowWarningBox(box.window, warning, std::u16string(platform::ViewOf(box.caption)));

    request_.catalogUnavailable = 1;
    // Wipes the traces of the catalog failure, so that the runtime does not take the connect for a
    // failed one.
    request_.returnCode = ReturnCode::Success;
    request_.result = 0;
    SetMessage(request_, {});
}

HRESULT Connection::ConnectExternal() {
    // Must be set before Connect, which derives from it the kind of bridge, the share id and the
    // values to send.
    externalConnection_ = request_.ArgumentAs<Unknown>();
    return Connect();
}

// Shows what a connect would use without opening a connection. Its results are texts in the
// request, cut to the capacity of their buffers.
void Connection::ConnectPreview() {
    // Attached before anything can fail, so that an early return still leaves the request with
    // empty texts.
    const PreviewBuffers preview = AttachPreviewBuffers(request_);
    DbParmReader reader(request_, settings_, preview.dbParm);
    if (Failed(reader.ParseConnectDBParms())) return;
    // Only a configuration section needs the bridge here, so without one none is created.
    if (!settings_.DbConfigSection.empty() &&
        Succeeded(CreateBridge(request_, /*forExternal=*/false, link_->bridge))) {
        // A section that cannot be read is reported, and the rest is still shown.
        ReadConfigSection(reader);
        // A preview has no further use for the bridge, whether or not the section could be read.
        link_->bridge.reset();
    }

    // Built after the section has been read, so that its parameters show up too. Passwords are
    // masked, as this text is for display.
    const std::optional<std::u16string> text = BuildConnectionString(request_, settings_, Passwords::Masked);
    platform::CopyTruncated(preview.connectionText, text.value_or(u""));
    platform::CopyTruncated(preview.providerNamespace, settings_.Namespace);
}

HRESULT Connection::ReadConfigSection(DbParmReader& reader) {
    if (settings_.DbConfigSection.empty()) return kOk;

    SafeArray values;
    const HRESULT hr = CallBridge(&AdoNetBridge::ReadConfigSection, Bstr(settings_.DbConfigSection), &values);
    if (Failed(hr)) return hr;
    // The call can succeed and still bring no array, which means that the section was not found.
    if (!values) return Fail(request_, Message::ConfigSectionMissing);

    // These parameters are parsed into the same settings as those of the request, after them. An
    // empty text changes nothing.
    if (const std::u16string dbParm = TextAt(values, config_value::kDbParm); !dbParm.empty()) {
        if (Failed(reader.ParseConfiguredDBParms(dbParm))) return kFail;
    }
    // Replaces the identity statement only when the section has one of its own.
    if (std::u16string statement = TextAt(values, config_value::kIdentityStatement); !statement.empty()) {
        settings_.getIdentity = std::move(statement);
    }
    return kOk;
}

HRESULT Connection::OpenBridge(std::u16string_view connectionText, std::int32_t& versionLevel) {
    // A share id other than 0 selects the shared call. The connection text is then not sent, and
    // is used only for the failover test below.
    const bool shared = settings_.ShareID != 0;
    const SafeArray values = shared ? SharedConnectValues(settings_, externalConnection_)
                                    : ConnectValues(request_, settings_, providerKind_, connectionText);
    // Assigned rather than added to, so a value from an earlier attempt does not survive. The
    // failover test below can still switch it on.
    notificationsOn_ = !shared && providerKind_ == ProviderKind::Oracle && settings_.SvrFailover;

    Bstr userName;
    const HRESULT hr = CallBridge(shared ? &AdoNetBridge::ConnectShared : &AdoNetBridge::Connect,
                                  providerKind_, values, &serverKind_, &versionLevel, &userName);
    if (Failed(hr)) return hr;

    // Kept in the connection as well, so that RestoreDefaultOwner can put it back later. An empty
    // name leaves the owner in the request as it is.
    defaultOwner_ = userName.Text();
    if (!defaultOwner_.empty()) {
        request_.defaultOwner = PoolOf(request_).Replace(request_.defaultOwner, defaultOwner_);
    }
    // All three conditions must hold: with SqlClient at level 0 failover stays off even if the
    // text names a partner, from level 1 on it is on.
    failoverOn_ = providerKind_ == ProviderKind::SqlClient && versionLevel >= kFirstLevelWithMirroring &&
                  ContainsIgnoringCase(connectionText, u"Failover Partner");
    notificationsOn_ |= failoverOn_;
    return kOk;
}

// OrvClient opens a session with quoted identifiers off, the other providers with them on.
HRESULT Connection::SettleQuoting() {
    // A value given by the user wins over the default of the dialect. The outcome is stored, so
    // from here on the setting has a value.
    const bool delimit = settings_.DelimitIdentifier.value_or(Syntax().Flags.DelimitIdentifiersByDefault);
    settings_.DelimitIdentifier = delimit;
    if (!delimit && request_.identifierQuoteChar != 0) SwitchQuoting(request_, false);

    const bool sessionDefault = providerKind_ != ProviderKind::OrvClient;
    // A statement is sent only if the wish differs from what the session starts with: OrvClient
    // needs one to turn quoting on, the others to turn it off.
    return delimit == sessionDefault ? kOk : SetQuotedIdentifier(delimit);
}

HRESULT Connection::ParseSyntaxDBParms() {
    // Read before parsing, which may overwrite the setting.
    const std::optional<bool> delimitedBefore = settings_.DelimitIdentifier;
    DbParmReader(request_, settings_).ParseSyntaxDBParms(request_.ArgumentAs<HostList>());
    // Passed on after each parse, so that the catalog quotes names with the same character as the
    // request.
    Catalog().SetQuoteChar(request_.identifierQuoteChar);

    const std::optional<bool> delimited = settings_.DelimitIdentifier;
    // The session is told only of a real change: on to off sends a statement, on to on does not.
    return delimited && delimited != delimitedBefore ? SetQuotedIdentifier(*delimited) : kOk;
}

void Connection::RestoreDefaultOwner() {
    // Steps in only when the request's owner is empty, the dialect qualifies names by owner and
    // the server reported a user at connect. An owner that is already set is not overwritten.
    if (IsEmpty(request_.defaultOwner) && Syntax().Flags.OwnerQualifiedNames && !defaultOwner_.empty()) {
        request_.defaultOwner = PoolOf(request_).Replace(request_.defaultOwner, defaultOwner_);
    }
}

}  // namespace vq::ado
