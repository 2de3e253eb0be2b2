#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "adonet/syntax/syntax_token.h"

namespace vq::ado {

// Why a text could not be built. Thrown and caught within the builders, whose callers find the message
// in the request.
struct BuildError {
    explicit BuildError(std::u16string_view text) : message(text) {}

    std::u16string message;
};

inline constexpr std::u16string_view kMalformedTemplate = u"Fail to build the syntax token.";
inline constexpr std::u16string_view kMalformedIndexOrGrant = u"Fail to build syntax token.";
inline constexpr std::u16string_view kMalformedElement = u"Fail to build element syntax token.";
inline constexpr std::u16string_view kUnknownVariable = u"Wrong syntax variable.";

// The words in which a builder reports a faulty template.
struct TemplateMessages {
    std::u16string_view malformed = kMalformedTemplate;
    std::u16string_view unknownVariable = kUnknownVariable;
    std::u16string_view unexpectedToken = u"Wrong token type.";
};

// Turns a template into SQL. A builder binds the variables that it knows, in any letter case, and renders.
// The template text and the names must outlive the renderer.
class TemplateRenderer {
public:
    // What a variable or an element stands for. Several items are joined as its repeat suffix says.
    using Items = std::vector<std::u16string>;
    using VariableSource = std::function<Items()>;
    using ElementSource = std::function<Items(std::u16string_view patternName)>;
    using Escape = std::function<std::u16string(std::u16string_view)>;

    // Throws BuildError for a template that cannot be tokenized.
    explicit TemplateRenderer(std::u16string_view text, const TemplateMessages& messages = {});

    const std::vector<SyntaxToken>& Tokens() const { return tokens_; }

    void Bind(std::u16string_view name, std::u16string_view value);
    void BindList(std::u16string_view name, Items items);

    // The variable stands for the keyword when that applies, and else for nothing.
    void BindKeyword(std::u16string_view name, std::u16string_view keyword, bool applies);

    // For a value that may fail: the source is asked only if the template uses the variable.
    void BindOnDemand(std::u16string_view name, VariableSource source);

    void BindElements(ElementSource source) { elements_ = std::move(source); }

    // Lets an unknown variable stand as it is written, for a template in which "&" may be an operator.
    void KeepUnknownVariables() { keepUnknownVariables_ = true; }

    // Query templates put a value between single quotes as ''&Name''. This makes each such pair one quote,
    // and passes every value that lands between quotes through `escape`.
    void ExpandQuotePairs(Escape escape) { escape_ = std::move(escape); }

    // Throws BuildError for a variable or an element that nothing is bound to. The text keeps a blank at
    // its end if the template leaves one there, so that it can be part of a longer one.
    std::u16string RenderFragment() const;

    // The same, without a blank at the end.
    std::u16string Render() const;

private:
    Items Resolve(const SyntaxToken& token) const;
    std::u16string Substitute(const SyntaxToken& token) const;

    TemplateMessages messages_;
    std::vector<SyntaxToken> tokens_;
    std::vector<std::pair<std::u16string_view, VariableSource>> variables_;
    ElementSource elements_;
    Escape escape_;
    bool keepUnknownVariables_ = false;
};

}  // namespace vq::ado
