#include "adonet/syntax/template_renderer.h"

#include <algorithm>

#include "platform/text.h"

namespace vq::ado {
namespace {

std::vector<SyntaxToken> TokenizeOrThrow(std::u16string_view text, std::u16string_view message) {
    std::optional<std::vector<SyntaxToken>> tokens = TokenizeTemplate(text);
    if (!tokens) throw BuildError(message);
    return std::move(*tokens);
}

std::u16string WithQuotePairsAsOne(std::u16string_view text) {
    std::u16string result;
    while (!text.empty()) {
        result += text.front();
        text.remove_prefix(text.starts_with(u"''") ? 2 : 1);
    }
    return result;
}

bool HasOddQuoteCount(std::u16string_view text) {
    return std::ranges::count(text, u'\'') % 2 != 0;
}

// A variable that stands for nothing leaves no second blank behind.
void AppendBlank(std::u16string& sql) {
    if (!sql.empty() && sql.back() != u' ') sql += u' ';
}

}  // namespace

TemplateRenderer::TemplateRenderer(std::u16string_view text, const TemplateMessages& messages)
    : messages_(messages), tokens_(TokenizeOrThrow(text, messages.malformed)) {}

void TemplateRenderer::Bind(std::u16string_view name, std::u16string_view value) {
    BindList(name, {std::u16string(value)});
}

void TemplateRenderer::BindList(std::u16string_view name, Items items) {
    BindOnDemand(name, [items = std::move(items)] { return items; });
}

void TemplateRenderer::BindKeyword(std::u16string_view name, std::u16string_view keyword, bool applies) {
    Bind(name, applies ? keyword : u"");
}

void TemplateRenderer::BindOnDemand(std::u16string_view name, VariableSource source) {
    variables_.emplace_back(name, std::move(source));
}

std::u16string TemplateRenderer::Render() const {
    std::u16string sql = RenderFragment();
    if (sql.ends_with(u' ')) sql.pop_back();
    return sql;
}

std::u16string TemplateRenderer::RenderFragment() const {
    std::u16string sql;
    bool previousWroteText = false;
    bool betweenQuotes = false;
    for (const SyntaxToken& token : tokens_) {
        std::u16string text(token.text);
        switch (token.type) {
        case SyntaxTokenType::Variable:
        case SyntaxTokenType::Element:
            text = Substitute(token);
            if (betweenQuotes && escape_) text = escape_(text);
            break;
        case SyntaxTokenType::OwnerDot:
            if (!previousWroteText) text.clear();
            break;
        case SyntaxTokenType::Quoted:
            if (escape_) text = WithQuotePairsAsOne(text);
            [[fallthrough]];
        case SyntaxTokenType::Text: betweenQuotes ^= HasOddQuoteCount(text); break;
        case SyntaxTokenType::Comment: break;
        }
        previousWroteText = !text.empty();
        sql += text;
        if (token.spaceAfter) AppendBlank(sql);
    }
    return sql;
}

std::u16string TemplateRenderer::Substitute(const SyntaxToken& token) const {
    const Items items = Resolve(token);
    if (items.size() > 1 && !token.repeat) throw BuildError(u"Cann't repeat the columns.");

    std::u16string joined;
    for (const std::u16string& item : items) {
        if (&item != items.data()) {
            if (token.separator != u' ') joined += token.separator;
            if (token.separator == u' ' || token.spaceAfter) AppendBlank(joined);
        }
        joined += item;
    }
    return joined;
}

TemplateRenderer::Items TemplateRenderer::Resolve(const SyntaxToken& token) const {
    if (token.type == SyntaxTokenType::Element) {
        if (!elements_) throw BuildError(messages_.unexpectedToken);
        return elements_(token.text);
    }
    for (const auto& [name, source] : variables_)
        if (platform::EqualsIgnoringCase(name, token.text)) return source();
    if (!keepUnknownVariables_) throw BuildError(messages_.unknownVariable);
    return {std::u16string(token.text)};
}

}  // namespace vq::ado
