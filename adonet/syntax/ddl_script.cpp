#include "adonet/syntax/ddl_script.h"

#include "adonet/messages.h"
#include "adonet/syntax/sql_text.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

constexpr std::size_t kBasePieces = 10;

// Empties the request's statement list unless the request gets to its end.
class DiscardGuard {
public:
    explicit DiscardGuard(DbRequest& request) : request_(&request) {}
    DiscardGuard(const DiscardGuard&) = delete;
    DiscardGuard& operator=(const DiscardGuard&) = delete;
    ~DiscardGuard() {
        if (request_) HostSqlDiscard(request_);
    }

    void Dismiss() { request_ = nullptr; }

private:
    DbRequest* request_;
};

HRESULT EmitAll(DbRequest& request, const DdlScript& script) {
    if (script.statements.empty()) return kOk;

    StatementWriter writer(request, kBasePieces + script.extraPieces);
    for (const std::u16string& statement : script.statements)
        if (Failed(writer.Emit(statement, script.pacing))) return kFail;
    request.SetResult(writer.Count());
    return kOk;
}

}  // namespace

HRESULT EmitScript(DbRequest& request, const std::function<DdlScript()>& build) {
    request.result = 0;
    DiscardGuard guard(request);
    try {
        const HRESULT hr = EmitAll(request, build());
        if (Succeeded(hr)) guard.Dismiss();
        return hr;
    } catch (const BuildError& error) {
        return Fail(request, error.message);
    }
}

std::u16string DdlNames::Name(std::u16string_view name) const {
    return Written(name, NameForm::Name);
}

std::u16string DdlNames::Owner(std::u16string_view owner) const {
    return syntax.Flags.OwnerQualifiedNames && !owner.empty() ? Written(owner, NameForm::Owner) : u"";
}

std::u16string DdlNames::Written(std::u16string_view name, NameForm form) const {
    if (quote == 0 && checksBareNames) RequireBareName(name, form);
    return DelimitName(name, quote);
}

void DdlNames::BindTable(TemplateRenderer& renderer, const TableRecord& table) const {
    renderer.Bind(u"&TableOwner", Owner(platform::ViewOf(table.owner)));
    renderer.Bind(u"&TableName", Name(table.name));
}

std::u16string_view RequireTemplate(std::u16string_view text, std::u16string_view message) {
    if (text.empty()) throw BuildError(message);
    return text;
}

std::u16string_view RequireNamedTemplate(const SyntaxRecord& syntax, std::u16string_view name) {
    const std::u16string_view text = syntax.FindTemplate(name);
    if (text.empty()) throw MissingPattern(name);
    return text;
}

BuildError MissingPattern(std::u16string_view name) {
    return BuildError(FillPlaceholders(u"Fail to get element pattern: %s.", {name}));
}

}  // namespace vq::ado
