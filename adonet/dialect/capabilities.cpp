// The runtime's questions about what the server and the settings allow.

#include <optional>
#include <utility>

#include "adonet/connection.h"
#include "adonet/dialect/dialect.h"
#include "adonet/messages.h"
#include "adonet/provider.h"
#include "platform/text.h"
#include "sdk/provider_code.h"

namespace vq::ado {
namespace {

using enum FunctionCode;

constexpr std::int32_t kMaxTextLength = 254;
constexpr std::int32_t kFirstOrvLevelFor382 = 2;

// How the runtime writes the place of a bound value.
enum class Placeholder : std::int32_t { None = 0, Numbered = 1, QuestionMark = 2, Named = 3 };

constexpr std::pair<FunctionCode, bool SyntaxFlags::*> kFlagAnswers[] = {
    {Capability95, &SyntaxFlags::Capability95},   {Capability103, &SyntaxFlags::Capability103},
    {Capability136, &SyntaxFlags::Capability136}, {Capability173, &SyntaxFlags::Capability173},
    {Capability194, &SyntaxFlags::Capability194}, {Capability212, &SyntaxFlags::Capability212},
    {Capability232, &SyntaxFlags::Capability232}, {Capability280, &SyntaxFlags::Capability280},
    {Capability281, &SyntaxFlags::Capability281}, {Capability282, &SyntaxFlags::Capability282},
    {Capability316, &SyntaxFlags::Capability316},
};

bool Holds(std::u16string_view text, std::u16string_view variable) {
    return text.find(variable) != text.npos;
}

std::optional<std::uint32_t> AnswerFromRecord(FunctionCode code, const SyntaxRecord& syntax) {
    for (const auto& [flagCode, flag] : kFlagAnswers) {
        if (flagCode == code) return syntax.Flags.*flag;
    }
    switch (code) {
    case MaxTableNameLength: return syntax.MaxTableNameLength;
    case MaxOwnerNameLength: return syntax.MaxOwnerNameLength;
    case CapabilityLimit: return syntax.CapabilityLimit;
    case CanRenameTable: return !syntax.RenameTable.empty();
    case CanModifyColumn:
    case CanModifyColumnAlias: return !syntax.ModifyColumn.empty();
    case CanDeleteColumn: return !syntax.DeleteColumn.empty();
    case CannotAddColumn: return syntax.AddColumn.empty();
    case CanClusterIndex: return Holds(syntax.CreateIndex, u"&Clustered");
    case CanIndexDescending: return Holds(syntax.ColumnIndex, u"&Descending");
    case CanCreatePrimaryKey: return !syntax.PrimaryKeyElement.empty();
    case CanCreateForeignKey: return !syntax.ForeignKeyElement.empty();
    case CanAlterPrimaryKey: return !syntax.AlterPrimaryKey.empty();
    case CanAlterForeignKey: return !syntax.AlterForeignKey.empty();
    case CannotDropPrimaryKey: return syntax.DropPrimaryKey.empty();
    case CannotDropForeignKey: return syntax.DropForeignKey.empty();
    case CanClusterPrimaryKey: return Holds(syntax.AlterPrimaryKey, u"&Clustered");
    default: return std::nullopt;
    }
}

Placeholder StatementPlaceholder(const Connection& connection) {
    if (connection.GetSettings().DisableBind) return Placeholder::None;
    switch (connection.Provider()) {
    case ProviderKind::SqlClient:
    case ProviderKind::OrvClient: return Placeholder::Named;
    case ProviderKind::Oracle: return Placeholder::Numbered;
    default: return Placeholder::QuestionMark;
    }
}

Placeholder ProcedurePlaceholder(const Settings& settings) {
    const bool bound =
        settings.BindSPInput && !platform::EqualsIgnoringCase(settings.Namespace, kInformixNamespace);
    return bound ? Placeholder::QuestionMark : Placeholder::None;
}

bool HasFractionalSeconds(ProviderKind provider, ProviderCode type) {
    if (provider == ProviderKind::Oracle) return type == ProviderCode::DateTime;
    return provider == ProviderKind::SqlClient &&
           (type == ProviderCode::DateTime2 || type == ProviderCode::Time);
}

void FillLimits(std::int16_t* limits) {
    using enum LimitItem;
    constexpr std::int16_t kMaxSize = 32767;
    constexpr std::pair<LimitItem, std::int16_t> kLimits[] = {
        {Switch0, 1}, {Switch1, 1},         {Switch2, 1},         {Switch3, 1}, {Switch4, 1}, {Switch5, 0},
        {Switch6, 0}, {MaxSize8, kMaxSize}, {MaxSize9, kMaxSize}, {Count10, 2}, {Count11, 2},
    };
    for (const auto& [item, value] : kLimits) limits[static_cast<std::size_t>(item)] = value;
}

}  // namespace

bool Dialect::HasCapability347() const {
    return Server() != ServerKind::SqlPellora && Server() != ServerKind::Db2 && !IsInformixProvider();
}

void Dialect::AnswerCapability() {
    const FunctionCode code = request_.functionCode;
    if (code == FunctionCode::GetDefaultKeywords) return GetDefaultKeywords();
    if (code == EchoArgument) return request_.SetResult(request_.ArgumentAs<void>());

    std::optional<std::uint32_t> answer = AnswerFromRecord(code, record_);
    if (!answer) answer = AnswerFromConnection(code);
    if (answer) request_.SetResult(*answer);
}

std::optional<std::uint32_t> Dialect::AnswerLimits() {
    if (!record_.Flags.Capability136) return false;
    auto* const limits = request_.ArgumentAs<std::int16_t>();
    if (!limits) {
        Fail(request_, MissingRecordMessage(u"limit array"));
        return std::nullopt;
    }
    FillLimits(limits);
    return true;
}

std::optional<std::uint32_t> Dialect::AnswerFromConnection(FunctionCode code) {
    const Settings& settings = connection_.GetSettings();
    const ServerKind server = connection_.Server();
    switch (code) {
    case Capability77:
    case Capability78:
    case Capability105:
    case Capability109:
    case Capability112:
    case Capability135:
    case Capability203:
    case Capability204:
    case Capability240: return true;
    case Capability192:
    case Capability193: return server != ServerKind::Informix;
    case Capability347: return HasCapability347();
    case Capability382:
        return server == ServerKind::SqlServer ||
               (server == ServerKind::Orv && versionLevel_ >= kFirstOrvLevelFor382);
    case IsCaseSensitive: return ProbeCaseSensitivity() == IdentifierCase::Unchanged;
    case TypeCount: return static_cast<std::uint32_t>(connection_.Types().size());
    case MaxTextLength: return kMaxTextLength;
    case GetLimits: return AnswerLimits();
    case StaticBind: return settings.StaticBind;
    case BindMode:
    case BindModeAlias242:
    case BindModeAlias253: return static_cast<std::uint32_t>(StatementPlaceholder(connection_));
    case FunctionCode::ProcedureBindMode: return static_cast<std::uint32_t>(ProcedurePlaceholder(settings));
    case UsesRuntimeOuterJoins:
    case UsesRuntimeOuterJoinsAlias:
        return settings.OJSyntax != OuterJoinStyle::Native || record_.OuterJoin.empty();
    case TypeHasFractionalSeconds:
        return HasFractionalSeconds(connection_.Provider(), ProviderCode{request_.ArgumentAsNumber()});
    default: return std::nullopt;
    }
}

}  // namespace vq::ado
