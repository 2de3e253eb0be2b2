/*
 * Applies the items of a DBParm text to the settings and the request, or collects them as preview
 * text. The runtime splits the text into a list, and ApplyKeys looks up each node's name in a key
 * table. Parse runs the connect keys and then the syntax keys over the same list, which is freed
 * through the request afterwards.
 */
#include "adonet/dbparm.h"

#include <algorithm>
#include <memory>

#include "adonet/messages.h"
#include "adonet/provider.h"
#include "adonet/request_pool.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

// The second number of a release such as "1.15.325.0" tells the generations of these providers apart.
bool IsNewerProviderRelease(const Settings& settings) {
    constexpr std::int64_t kFirstNewerOrvClient = 13;
    constexpr std::int64_t kFirstNewerOracle = 110;

    const std::size_t dot = settings.ADORelease.find(u'.');
    if (dot == std::u16string::npos) return false;
    const std::int64_t generation = LeadingInteger(settings.ADORelease.substr(dot + 1));
    const ProviderKind provider = ProviderKindOf(settings.Namespace);
    return (provider == ProviderKind::OrvClient && generation >= kFirstNewerOrvClient) ||
           (provider == ProviderKind::Oracle && generation >= kFirstNewerOracle);
}

struct ParmListDeleter {
    DbRequest* request;

    void operator()(HostList* list) const { HostFreeDBParms(request, list); }
};
using ParmList = std::unique_ptr<HostList, ParmListDeleter>;

// The runtime parses only the text that is in the request, so `text` takes its place for a moment.
ParmList SplitDbParm(DbRequest& request, char16_t* text) {
    char16_t* const kept = request.dbParm;
    request.dbParm = text;
    HostList* list = nullptr;
    HostParseDBParms(&request, &list);
    request.dbParm = kept;
    return ParmList(list, {&request});
}

}  // namespace

HRESULT DbParmReader::ParseConnectDBParms() {
    // Set before any key is applied, so that it cannot overwrite what a key stores.
    request_.identifierQuoteChar = kDefaultQuoteChar;
    return Parse(request_.dbParm);
}

HRESULT DbParmReader::ParseConfiguredDBParms(std::u16string_view dbParm) {
    // The temporary copy lives until Parse returns, which is as long as the parser needs it.
    return Parse(PoolOf(request_).Copy(dbParm).get());
}

void DbParmReader::ParseSyntaxDBParms(HostList* parms) {
    ApplyKeys(SyntaxKeys(), parms);
}

HRESULT DbParmReader::Parse(char16_t* dbParm) {
    const ParmList parms = SplitDbParm(request_, dbParm);
    // A missing list alone is no error; the return code decides.
    if (!parms && request_.returnCode != ReturnCode::Success) return kFail;

    ApplyKeys(ConnectKeys(), parms.get());
    // Can only turn the flag on, so a later Parse does not clear it.
    settings_.newerProviderRelease |= IsNewerProviderRelease(settings_);
    ParseSyntaxDBParms(parms.get());
    return kOk;
}

void DbParmReader::ApplyKeys(std::span<const DbParmKey> keys, HostList* parms) {
    for (const DBParmNode& node : ListRange<DBParmNode>(parms)) {
        const auto key = std::ranges::find_if(keys, [&node](const DbParmKey& candidate) {
            return platform::EqualsIgnoringCase(candidate.name, platform::ViewOf(node.name));
        });
        // A name missing from this table is skipped silently, since it may belong to the other
        // pass.
        if (key == keys.end()) continue;

        // Even during a preview, a key that has no preview form, or gives none for this node, is
        // applied.
        if (const auto shown = key->preview && !preview_.empty() ? key->preview(node) : std::nullopt) {
            AppendToPreview(std::u16string(key->name) + u"=" + *shown);
        } else {
            key->apply({node, settings_, request_});
        }
    }
}

void DbParmReader::AppendToPreview(std::u16string_view item) {
    std::u16string text = preview_.data();
    text.append(text.empty() ? u"" : u",").append(item);
    // Strictly less, to leave room for the terminator. An item that does not fit leaves the
    // preview as it was.
    if (text.size() < preview_.size()) {
        platform::CopyTruncated(preview_, text);
    } else {
        Fail(request_, u"The DBParm text is longer than 511 characters.");
    }
}

}  // namespace vq::ado
