#include <algorithm>

#include "adonet/catalog/catalog_manager.h"
#include "adonet/messages.h"
#include "adonet/syntax/ddl_script.h"
#include "adonet/syntax/sql_text.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using platform::ViewOf;

constexpr std::u16string_view kMalformedOuterJoin = u"Fail to build outer join syntax token.";

TemplateRenderer QueryRenderer(DbRequest& request, std::u16string_view text) {
    TemplateRenderer query(text);
    query.ExpandQuotePairs([&request](std::u16string_view value) { return EscapeLiteral(request, value); });
    return query;
}

// The number after the ";" of the name, or else the one in the request's procedure record. It stands in the
// query without quotes.
std::u16string GroupNumberOf(std::u16string_view procedure, const DbRequest& request) {
    const std::size_t semicolon = procedure.find(u';');
    if (semicolon == std::u16string_view::npos)
        return platform::NumberText(
            RequireRecord(request.ArgumentAs<ProcedureRecord>(), u"procedure").groupNumber);

    const std::u16string_view number = procedure.substr(semicolon + 1);
    if (number.empty() || !std::ranges::all_of(number, platform::IsAsciiDigit))
        throw BuildError(FillPlaceholders(u"The group number of procedure %s is not a number.", {procedure}));
    return std::u16string(number);
}

std::u16string RenderOuterJoin(const SyntaxRecord& syntax, const OuterJoinRequest& join) {
    const std::u16string_view first = ViewOf(join.firstColumn);
    const std::u16string_view second = ViewOf(join.secondColumn);
    const std::u16string_view outer = ViewOf(join.outerColumn);

    TemplateRenderer predicate(syntax.OuterJoin,
                               {kMalformedOuterJoin, kMalformedOuterJoin, kMalformedOuterJoin});
    predicate.Bind(u"&FirstJoin", first);
    predicate.Bind(u"&SecondJoin", second);
    predicate.Bind(u"&Operator", ViewOf(join.comparison));
    predicate.BindKeyword(u"&OuterJoin1", syntax.OuterJoinOperator, first == outer);
    predicate.BindKeyword(u"&OuterJoin2", syntax.OuterJoinOperator, second == outer);
    return predicate.Render();
}

// The runtime may have put the quote characters there already. Throws BuildError for a name that cannot
// stand bare when `quote` is 0.
std::u16string DelimitOnce(std::u16string_view name, char16_t quote, NameForm form) {
    if (quote == 0) RequireBareName(name, form);
    if (name.size() > 1 && name.starts_with(quote) && name.ends_with(quote)) return std::u16string(name);
    if (name.starts_with(quote)) name.remove_prefix(1);
    if (name.ends_with(quote)) name.remove_suffix(1);
    return DelimitName(name, quote);
}

}  // namespace

std::optional<std::u16string> CatalogManager::BuildSelectObjectSource(std::u16string_view templateName,
                                                                      std::u16string_view objectName,
                                                                      std::u16string_view owner) {
    try {
        TemplateRenderer query = QueryRenderer(request_, RequireNamedTemplate(syntax_, templateName));
        const bool isProcedure = platform::EqualsIgnoringCase(templateName, u"VQSelectProcSyntax");
        query.Bind(u"&ObjectName", isProcedure ? objectName.substr(0, objectName.find(u';')) : objectName);
        query.Bind(u"&ObjectOwner", owner);
        query.BindOnDemand(u"&ObjectNumber", [&] {
            return TemplateRenderer::Items{isProcedure ? GroupNumberOf(objectName, request_) : u""};
        });
        return query.Render();
    } catch (const BuildError& error) {
        Fail(request_, error.message);
        return std::nullopt;
    }
}

HRESULT CatalogManager::BuildOuterJoin() {
    if (syntax_.OuterJoin.empty()) return Fail(request_, Message::NoNativeOuterJoin);

    try {
        const auto& join =
            RequireRecord(reinterpret_cast<OuterJoinRequest*>(request_.sqlText), u"outer join");
        const std::u16string predicate = RenderOuterJoin(syntax_, join);
        if (!join.output || predicate.size() >= join.capacity)
            return Fail(request_, u"The outer join condition does not fit into its buffer.");
        platform::CopyTruncated({join.output, join.capacity}, predicate);
        return kOk;
    } catch (const BuildError& error) {
        return Fail(request_, error.message);
    }
}

std::u16string CatalogManager::RenderIdentityTemplate(std::u16string_view identityTemplate) const {
    const std::u16string table =
        DelimitOnce(ViewOf(request_.textArgument1), quoteChar_, NameForm::OwnerAndName);
    const std::u16string column = DelimitOnce(ViewOf(request_.textArgument2), quoteChar_, NameForm::Name);
    try {
        TemplateRenderer query = QueryRenderer(request_, identityTemplate);
        query.Bind(u"&TableName", table);
        query.Bind(u"&ColumnName", column);
        query.KeepUnknownVariables();
        query.BindElements([](std::u16string_view) { return TemplateRenderer::Items{}; });
        return query.Render();
    } catch (const BuildError&) {
        return {};
    }
}

}  // namespace vq::ado
