#include "adonet/dbparm_keys.h"

#include <algorithm>
#include <utility>

#include "adonet/connection_items.h"
#include "adonet/syntax/sql_text.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using platform::EqualsIgnoringCase;
using platform::NumberText;

constexpr std::size_t kDataLinkCapacity = 256;
constexpr std::size_t kUncut = std::u16string::npos;
constexpr std::int32_t kLeastMaxBlobSize = 32'000;
constexpr std::int32_t kLargestProcedureCache = 500;

constexpr std::pair<std::u16string_view, IsolationLevel> kIsolationLevels[] = {
    {u"TC", IsolationLevel::Chaos},           {u"RC", IsolationLevel::ReadCommitted},
    {u"RU", IsolationLevel::ReadUncommitted}, {u"RR", IsolationLevel::RepeatableRead},
    {u"TS", IsolationLevel::Serializable},    {u"SS", IsolationLevel::Snapshot},
};

constexpr std::pair<std::u16string_view, OuterJoinStyle> kOuterJoinStyles[] = {
    {u"VQ", OuterJoinStyle::Native},
    {u"ANSI", OuterJoinStyle::Ansi},
};

// --- Reading a value ---

std::u16string TrimmedText(const DBParmNode& node) {
    std::u16string text(platform::ViewOf(node.text));
    HostTrimSpaces(text.data(), TrimMode::BothEnds);
    return text.c_str();
}

// None for a value that is missing or blank, which leaves a setting as it was.
std::optional<std::u16string> GivenText(const DBParmNode& node) {
    std::u16string text = TrimmedText(node);
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

bool IsOn(const DBParmNode& node) {
    return HostDBParmBool(&node) != 0;
}

template <typename Value, std::size_t size>
Value Choose(std::u16string_view text, const std::pair<std::u16string_view, Value> (&choices)[size],
             Value other) {
    for (const auto& [name, value] : choices) {
        if (EqualsIgnoringCase(name, text)) return value;
    }
    return other;
}

// --- Applying it ---

template <auto field, std::size_t capacity = kSettingCapacity>
void SetText(const DbParmItem& item) {
    if (const auto text = GivenText(item.node)) item.settings.*field = text->substr(0, capacity - 1);
}

template <auto field>
void SetFlag(const DbParmItem& item) {
    item.settings.*field = IsOn(item.node);
}

template <auto field>
void SetPositive(const DbParmItem& item) {
    if (item.node.integer > 0) item.settings.*field = item.node.integer;
}

void SetShareId(const DbParmItem& item) {
    if (item.node.integer != 0) item.settings.ShareID = item.node.integer;
}

void SetTrustedConnection(const DbParmItem& item) {
    item.settings.TrustedConnection |= IsOn(item.node);
}

// Never cut: a connection text that turns out too long is refused as a whole.
void SetProviderString(const DbParmItem& item) {
    if (item.node.text) item.settings.PROVIDERSTRING = TightenItems(item.node.text);
}

void SetIsolation(const DbParmItem& item) {
    if (const auto text = GivenText(item.node))
        item.settings.Isolation = Choose(*text, kIsolationLevels, IsolationLevel::NotSet);
}

void SetMaxBlobSize(const DbParmItem& item) {
    if (item.node.integer > 0) item.settings.VQMaxBlobSize = std::max(item.node.integer, kLeastMaxBlobSize);
}

void SetProcedureCache(const DbParmItem& item) {
    if (item.node.integer >= 0) item.settings.SPCache = std::min(item.node.integer, kLargestProcedureCache);
}

void SetOuterJoinStyle(const DbParmItem& item) {
    if (const auto text = GivenText(item.node))
        item.settings.OJSyntax = Choose(*text, kOuterJoinStyles, OuterJoinStyle::AnsiEscape);
}

void SetProcedureOwner(const DbParmItem& item) {
    item.settings.DefaultProcOwner.clear();
    SetText<&Settings::DefaultProcOwner>(item);
}

void SetDecimalSeparator(const DbParmItem& item) {
    if (item.node.text) item.request.decimalSeparator = TrimmedText(item.node) == u"," ? u',' : u'\0';
}

void SetQuoteChar(const DbParmItem& item) {
    if (!item.settings.DelimitIdentifier.value_or(true)) return SwitchQuoting(item.request, false);

    const std::u16string text = TrimmedText(item.node);
    item.request.identifierQuoteChar = text.empty() ? kDefaultQuoteChar : text.front();
}

// While connecting, the request's quoting is settled only once the server is known.
void SetDelimitIdentifier(const DbParmItem& item) {
    const bool on = IsOn(item.node);
    const bool changed = std::exchange(item.settings.DelimitIdentifier, on) != on;
    if (changed && item.request.functionCode == FunctionCode::ParseSyntaxDBParms)
        SwitchQuoting(item.request, on);
}

void SetGenerateEqualsNull(const DbParmItem& item) {
    item.request.generateEqualsNull = IsOn(item.node);
}

// --- Writing it back ---

using Shown = std::optional<std::u16string>;

// Quoted as the DBParm reader wants it, so that it reads back as the same text.
Shown ShowText(const DBParmNode& node) {
    return node.text ? Shown(DelimitName(node.text, u'\'')) : std::nullopt;
}

Shown ShowFlag(const DBParmNode& node) {
    return IsOn(node) ? u"1" : u"0";
}

Shown ShowPositive(const DBParmNode& node) {
    return node.integer > 0 ? Shown(NumberText(node.integer)) : std::nullopt;
}

Shown ShowProcedureCache(const DBParmNode& node) {
    return node.integer >= 0 ? Shown(NumberText(std::min(node.integer, kLargestProcedureCache)))
                             : std::nullopt;
}

Shown ShowProcedureOwner(const DBParmNode& node) {
    return IsEmpty(node.text) ? std::nullopt : ShowText(node);
}

Shown ShowDecimalSeparator(const DBParmNode& node) {
    return TrimmedText(node) == u"," ? Shown(u"','") : std::nullopt;
}

constexpr DbParmKey kConnectKeys[] = {
    {u"Namespace", SetText<&Settings::Namespace>},
    {u"ShareID", SetShareId},
    {u"Provider", SetText<&Settings::Provider>},
    {u"DataSource", SetText<&Settings::DataSource>},
    {u"Database", SetText<&Settings::Database>},
    {u"TrustedConnection", SetTrustedConnection},
    {u"DataLink", SetText<&Settings::DataLink, kDataLinkCapacity>},
    {u"TimeOut", SetPositive<&Settings::TimeOut>},
    {u"ConnectAs", SetText<&Settings::ConnectAs>},
    {u"PROVIDERSTRING", SetProviderString},
    {u"DbConfigSection", SetText<&Settings::DbConfigSection>},
    {u"Isolation", SetIsolation, ShowText},
    {u"VQCatalogOwner", SetText<&Settings::VQCatalogOwner>, ShowText},
    {u"VQMaxBlobSize", SetMaxBlobSize, ShowPositive},
    {u"CommandTimeOut", SetPositive<&Settings::CommandTimeOut>, ShowPositive},
    {u"SPCache", SetProcedureCache, ShowProcedureCache},
    {u"ADORelease", SetText<&Settings::ADORelease>},
    {u"ClientId", SetText<&Settings::ClientId>},
    {u"SvrFailover", SetFlag<&Settings::SvrFailover>},
    {u"FailoverPartner", SetText<&Settings::FailoverPartner>},
};

constexpr DbParmKey kSyntaxKeys[] = {
    {u"DateTimeFormat", SetText<&Settings::DateTimeFormat>, ShowText},
    {u"DateFormat", SetText<&Settings::DateFormat>, ShowText},
    {u"TimeFormat", SetText<&Settings::TimeFormat>, ShowText},
    {u"OJSyntax", SetOuterJoinStyle, ShowText},
    {u"DefaultProcOwner", SetProcedureOwner, ShowProcedureOwner},
    {u"DecimalSeparator", SetDecimalSeparator, ShowDecimalSeparator},
    {u"StaticBind", SetFlag<&Settings::StaticBind>, ShowFlag},
    {u"DisableBind", SetFlag<&Settings::DisableBind>, ShowFlag},
    {u"IdentifierQuoteChar", SetQuoteChar, ShowText},
    {u"TrimSpaces", SetFlag<&Settings::TrimSpaces>, ShowFlag},
    {u"DelimitIdentifier", SetDelimitIdentifier, ShowFlag},
    {u"NCharBind", SetFlag<&Settings::NCharBind>, ShowFlag},
    {u"BindSPInput", SetFlag<&Settings::BindSPInput>, ShowFlag},
    {u"getIdentity", SetText<&Settings::getIdentity, kUncut>, ShowText},
    {u"ReCheckRows", SetFlag<&Settings::ReCheckRows>, ShowFlag},
    {u"GenerateEqualsNull", SetGenerateEqualsNull, ShowFlag},
};

}  // namespace

std::span<const DbParmKey> ConnectKeys() {
    return kConnectKeys;
}

std::span<const DbParmKey> SyntaxKeys() {
    return kSyntaxKeys;
}

void SwitchQuoting(DbRequest& request, bool on) {
    request.identifierQuoteChar = on ? kDefaultQuoteChar : u'\0';
    request.quotingOff = !on;
}

}  // namespace vq::ado
