#include "adonet/syntax/column_renderer.h"

#include <algorithm>

#include "adonet/connection.h"
#include "adonet/provider.h"
#include "adonet/syntax/native_type.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using platform::ViewOf;

// Lets the user see which column the server will refuse.
constexpr char16_t kUnknownType[] = u"?????";

bool IsSingleElement(const SyntaxToken& token) {
    return token.type == SyntaxTokenType::Element && !token.repeat;
}

}  // namespace

std::u16string ColumnRenderer::RenderTogether(TemplateRenderer statement, Columns columns) const {
    statement.BindElements([&](std::u16string_view patternName) {
        TemplateRenderer::Items items;
        for (const ColumnRecord* column : columns)
            items.push_back(RenderElement(patternName, *column, malformed_));
        return items;
    });
    return statement.Render();
}

std::vector<std::u16string> ColumnRenderer::RenderTogetherOrApart(const TemplateRenderer& statement,
                                                                  Columns columns) const {
    if (std::ranges::none_of(statement.Tokens(), IsSingleElement))
        return {RenderTogether(statement, columns)};

    std::vector<std::u16string> statements;
    for (ColumnRecord* const& column : columns) statements.push_back(RenderTogether(statement, {&column, 1}));
    return statements;
}

std::u16string ColumnRenderer::RenderElement(std::u16string_view patternName, const ColumnRecord& column,
                                             std::u16string_view malformed) const {
    TemplateRenderer pattern(RequireNamedTemplate(names_.syntax, patternName),
                             {malformed, u"Wrong element syntax variable.", u"Wrong element token type."});
    const std::u16string name = names_.Name(ViewOf(column.name));
    pattern.Bind(u"&ColumnName", name);
    pattern.Bind(u"&NewColumnName", name);
    pattern.Bind(u"&OldColumnName", names_.Name(ViewOf(column.previousName)));
    pattern.Bind(u"&TableName", names_.Name(table_.name));
    pattern.Bind(u"&DataType", DataType(column));
    pattern.Bind(u"&default", IsEmpty(column.defaultValue) ? u"NULL" : column.defaultValue);
    pattern.BindKeyword(u"&Null", u"NULL", column.nullCode == NullCode::Nullable);
    pattern.BindKeyword(u"&NotNull", u"NOT NULL", column.nullCode == NullCode::NotNull);
    pattern.BindKeyword(u"&Ascending", u"ASC", index_ && index_->ascending);
    pattern.BindKeyword(u"&Descending", u"DESC", index_ && !index_->ascending);

    // The only element within a pattern is the default clause.
    pattern.BindElements([&](std::u16string_view clause) -> TemplateRenderer::Items {
        if (!TakesDefault(column)) return {};
        return {RenderElement(clause, column, kMalformedElement)};
    });
    return pattern.RenderFragment();
}

std::u16string ColumnRenderer::DataType(const ColumnRecord& column) const {
    const DbRequest& request = connection_.Request();
    const TypeMatch match = request.connected || request.ddlFlag ? TypeMatch::Exact : TypeMatch::HostTypeOnly;
    return GetNativeTypeText(column, connection_.Types(), connection_.Server(), match).value_or(kUnknownType);
}

// The server fills identity and row-version columns itself, and refuses a default for them.
bool ColumnRenderer::TakesDefault(const ColumnRecord& column) const {
    const std::u16string_view typeName = ViewOf(column.typeName);
    const bool isRowVersion =
        SpeaksTransactSql(connection_.Server()) && platform::EqualsIgnoringCase(typeName, u"timestamp");
    return !IsEmpty(column.defaultValue) && !ContainsIgnoringCase(typeName, u"identity") && !isRowVersion;
}

}  // namespace vq::ado
