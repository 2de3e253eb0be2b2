/*
 * Turns the settings and the request's login into the text that opens a connection.
 * BuildConnectionString checks the namespace, has a ConnectionTextWriter assemble the items, and
 * refuses a text that is too long. The writer chooses the provider's key names once, then appends
 * data source, database, timeout, login and provider options, with PROVIDERSTRING last. Items with
 * an empty key or value are dropped, so one sequence serves providers that differ in what they
 * accept.
 */
#include "adonet/connection_string.h"

#include "adonet/connection_items.h"
#include "adonet/messages.h"
#include "adonet/provider.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using platform::EqualsIgnoringCase;
using platform::NumberText;
using platform::ViewOf;

// Empty when the setting names no privilege.
std::u16string_view PrivilegedUser(std::u16string_view connectAs) {
    if (EqualsIgnoringCase(connectAs, u"SYSDBA")) return u"SYS";
    if (EqualsIgnoringCase(connectAs, u"SYSOPER")) return u"PUBLIC";
    return {};
}

// What a provider calls the common items. It takes none whose key is empty.
struct ItemKeys {
    std::u16string_view dataSource = u"Data Source";
    std::u16string_view database = u"Initial Catalog";
    std::u16string_view user = u"User ID";
    std::u16string_view password = u"Password";
    std::u16string_view trusted = u"Integrated Security";
    std::u16string_view trustedValue = u"SSPI";
    std::u16string_view connectAs;
};

// With ConnectAs "SYSDBA" the login keeps its usual keys and "DBA Privilege=SYSDBA;" follows. With
// a name that is no privilege, say "APP", the login travels as the proxy user and APP becomes the
// "User ID". An empty ConnectAs changes no key, and its item is dropped for want of a value.
ItemKeys OracleKeys(const Settings& settings) {
    ItemKeys keys{.database = {}, .trusted = u"User ID", .trustedValue = u"/", .connectAs = u"DBA Privilege"};
    if (!settings.ConnectAs.empty() && PrivilegedUser(settings.ConnectAs).empty()) {
        keys.user = u"Proxy User ID";
        keys.password = u"Proxy Password";
        keys.connectAs = u"User ID";
    }
    return keys;
}

// Members that a list leaves out keep the defaults of ItemKeys, so {} means the default names and
// not empty keys. Informix, for example, gets "UID" but still "Password". An explicit {} for the
// database is what keeps that setting out of the text.
ItemKeys KeysFor(ProviderKind provider, const Settings& settings) {
    if (provider == ProviderKind::Oracle) return OracleKeys(settings);
    if (provider == ProviderKind::Odbc) return {u"DSN", {}, u"UID", u"PWD", u"Trusted_Connection", u"yes"};
    if (provider != ProviderKind::Other) return {};
    if (EqualsIgnoringCase(settings.Namespace, kInformixNamespace)) return {u"Server", u"Database", u"UID"};
    if (EqualsIgnoringCase(settings.Namespace, kDb2Namespace)) return {u"Server", u"Database"};
    return {.database = {}};
}

class ConnectionTextWriter {
public:
    // keys_ is computed from provider_, so provider_ must stay declared before it.
    ConnectionTextWriter(const DbRequest& request, const Settings& settings, Passwords passwords)
        : request_(request),
          settings_(settings),
          masked_(passwords == Passwords::Masked),
          provider_(ProviderKindOf(settings.Namespace)),
          keys_(KeysFor(provider_, settings)) {}

    // Nothing when the settings name no usable data source.
    std::optional<std::u16string> Write() && {
        // An empty text is still a success; only nullopt makes BuildConnectionString report a
        // missing data source.
        if (settings_.ShareID != 0) return u"";
        // A data link stands alone: neither the login nor PROVIDERSTRING is added to it.
        if (!settings_.DataLink.empty()) return u"File Name=" + QuoteItemValue(settings_.DataLink, provider_);

        if (!AddDataSource()) return std::nullopt;
        if (provider_ == ProviderKind::OleDb) Add(u"Provider", settings_.Provider);
        Add(keys_.database, settings_.Database);
        if (settings_.TimeOut > 0) Add(u"Connect Timeout", NumberText(settings_.TimeOut));
        AddLogin();
        AddProviderOptions();
        // PROVIDERSTRING already consists of items, so it is not quoted as a value. It can follow
        // directly because each item before it ends in ";".
        return text_ + (masked_ ? MaskPasswordItems(settings_.PROVIDERSTRING) : settings_.PROVIDERSTRING);
    }

private:
    void Add(std::u16string_view key, std::u16string_view value) {
        // An empty value needs no enclosure and comes back empty, so AddAsItIs still drops it.
        AddAsItIs(key, QuoteItemValue(value, provider_));
    }

    void AddAsItIs(std::u16string_view key, std::u16string_view value) {
        if (key.empty() || value.empty()) return;
        text_.append(key).append(u"=").append(value).append(u";");
    }

    bool UserGave(std::u16string_view key) const { return HasItem(settings_.PROVIDERSTRING, key); }

    bool AddDataSource() {
        const std::u16string_view source = settings_.DataSource;
        // Without a DataSource setting, PROVIDERSTRING is relied on to name the source; only an
        // empty one is refused here.
        if (source.empty()) return !settings_.PROVIDERSTRING.empty();

        // OrvClient wants "host,port" as two items.
        const std::size_t comma = provider_ == ProviderKind::OrvClient ? source.find(u',') : source.npos;
        // For OrvClient "db1,5000" becomes "Data Source=db1;Port=5000;". The other providers get
        // npos here, which takes the whole source, comma included.
        Add(keys_.dataSource, source.substr(0, comma));
        if (comma == source.npos || UserGave(u"Port")) return true;

        const std::int64_t port = LeadingInteger(source.substr(comma + 1));
        Add(u"Port", NumberText(port));
        // On false, Write returns nothing, so the items added so far are discarded with the
        // writer.
        return port > 0;
    }

    void AddLogin() {
        if (settings_.TrustedConnection) {
            Add(keys_.trusted, keys_.trustedValue);
        } else {
            Add(keys_.user, ViewOf(request_.logId));
            // The mask appears only when there is a password, and its length tells nothing about
            // the real one.
            if (masked_ && !IsEmpty(request_.logPass)) AddAsItIs(keys_.password, kPasswordMask);
            if (!masked_) Add(keys_.password, ViewOf(request_.logPass));
        }
        // Only the Oracle keys name this item; for the other providers the key is empty and the
        // setting is dropped.
        Add(keys_.connectAs, settings_.ConnectAs);
    }

    void AddProviderOptions() {
        switch (provider_) {
        case ProviderKind::OleDb:
            if (EqualsIgnoringCase(settings_.Provider, u"OraOLEDB.Oracle")) Add(u"OLEDB.NET", u"True");
            break;
        case ProviderKind::OrvClient:
            if (!UserGave(u"TextSize")) Add(u"TextSize", NumberText(settings_.VQMaxBlobSize));
            break;
        case ProviderKind::SqlClient:
            Add(u"Failover Partner", settings_.FailoverPartner);
            // Lets several readers be open on one SqlClient connection. A value in PROVIDERSTRING,
            // even "false", takes precedence because this item is then left out.
            if (!UserGave(u"MultipleActiveResultSets")) Add(u"MultipleActiveResultSets", u"true");
            break;
        default: break;
        }
    }

    const DbRequest& request_;
    const Settings& settings_;
    const bool masked_;
    const ProviderKind provider_;
    const ItemKeys keys_;
    std::u16string text_;
};

}  // namespace

std::optional<std::u16string> BuildConnectionString(DbRequest& request, const Settings& settings,
                                                    Passwords passwords) {
    if (settings.Namespace.empty()) {
        Fail(request, u"The driver's namespace is not set.");
        return std::nullopt;
    }

    std::optional<std::u16string> text = ConnectionTextWriter(request, settings, passwords).Write();
    if (!text) {
        Fail(request, Message::DataSourceMissing);
    } else if (text->size() >= kConnectionTextCapacity) {
        // Cutting it could drop a security option.
        Fail(request, u"The connection text is longer than 511 characters.");
        // 511 characters still pass, as the terminator takes the last place. The masked and the
        // real text can differ in length, so one may fit where the other does not.
        text.reset();
    }
    return text;
}

// "SYSDBA" gives "SYS", while "APP" gives "APP". The result may be a view of the argument and must
// not outlive its text.
std::u16string_view OracleSessionUser(std::u16string_view connectAs) {
    const std::u16string_view privileged = PrivilegedUser(connectAs);
    return privileged.empty() ? connectAs : privileged;
}

}  // namespace vq::ado
