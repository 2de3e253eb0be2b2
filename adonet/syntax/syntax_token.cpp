#include "adonet/syntax/syntax_token.h"

#include <algorithm>

#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

constexpr std::u16string_view kElementPrefix = u"::";
constexpr std::u16string_view kSingleCharacterTokens = u".,()\"";
constexpr std::u16string_view kTextDelimiters = u" \t\r\n.,&():";

constexpr bool IsNameCharacter(char16_t c) {
    return platform::IsAsciiLetter(c) || platform::IsAsciiDigit(c) || c == u'_' || c == u'#' || c == u'$';
}

class Tokenizer {
public:
    explicit Tokenizer(std::u16string_view text) : rest_(text) {}

    std::optional<std::vector<SyntaxToken>> Run() {
        while (SkipBlanks()) {
            const Outcome outcome = ReadToken();
            if (outcome == Outcome::Malformed) return std::nullopt;
            if (outcome == Outcome::Unclosed) break;
        }
        return std::move(tokens_);
    }

private:
    enum class Outcome { Read, Unclosed, Malformed };

    Outcome ReadToken() {
        if (rest_.starts_with(u"/*")) return ReadEnclosed(SyntaxTokenType::Comment, CommentLength());
        if (rest_.starts_with(u'\'')) return ReadEnclosed(SyntaxTokenType::Quoted, QuotedLength());
        if (rest_.starts_with(u'&')) return ReadVariable();
        if (rest_.starts_with(kElementPrefix)) return ReadElement();
        return ReadText();
    }

    std::optional<std::size_t> CommentLength() const {
        const std::size_t close = rest_.find(u"*/", 2);
        if (close == std::u16string_view::npos) return std::nullopt;
        return close + 2;
    }

    std::optional<std::size_t> QuotedLength() const {
        for (std::size_t at = rest_.find(u'\'', 1); at != std::u16string_view::npos;
             at = rest_.find(u'\'', at + 2))
            if (!rest_.substr(at).starts_with(u"''")) return at + 1;
        return std::nullopt;
    }

    Outcome ReadEnclosed(SyntaxTokenType type, std::optional<std::size_t> length) {
        if (!length) return Outcome::Unclosed;
        SyntaxToken& token = Add(type, *length);
        token.spaceAfter = rest_.starts_with(u' ');
        return Outcome::Read;
    }

    Outcome ReadVariable() {
        SyntaxToken& token = Add(SyntaxTokenType::Variable, EndOfName(1));
        if (rest_.starts_with(u'[')) {
            token.repeat = Accept(u"[");
            if (!ReadSeparator(token) || !Accept(token.text) || !AcceptSuffixEnd()) return Outcome::Malformed;
        }
        token.spaceAfter = AtBlank();
        return Outcome::Read;
    }

    Outcome ReadElement() {
        rest_.remove_prefix(kElementPrefix.size());
        SyntaxToken& token = Add(SyntaxTokenType::Element, EndOfName(0));
        token.spaceAfter = rest_.starts_with(u' ');
        token.repeat = Accept(u"[");
        if (!token.repeat) return Outcome::Read;

        const std::u16string reference = std::u16string(kElementPrefix).append(token.text);
        token.separator = u' ';
        const bool repeatsItself = Accept(reference) || (ReadSeparator(token) && Accept(reference));
        return repeatsItself && AcceptSuffixEnd() ? Outcome::Read : Outcome::Malformed;
    }

    // The first character is always taken, so a lone ":" starts a run like any other.
    Outcome ReadText() {
        const bool isOwnerDot =
            rest_.starts_with(u'.') && !tokens_.empty() && tokens_.back().type == SyntaxTokenType::Variable;
        const bool standsAlone = kSingleCharacterTokens.find(rest_.front()) != std::u16string_view::npos;
        const std::size_t length = standsAlone ? 1 : rest_.find_first_of(kTextDelimiters, 1);
        SyntaxToken& token = Add(isOwnerDot ? SyntaxTokenType::OwnerDot : SyntaxTokenType::Text, length);
        token.spaceAfter = AtBlank();
        return Outcome::Read;
    }

    bool ReadSeparator(SyntaxToken& token) {
        if (!SkipBlanks()) return false;
        token.separator = rest_.front();
        rest_.remove_prefix(1);
        return true;
    }

    bool AcceptSuffixEnd() { return Accept(u"]") && Accept(u"..."); }

    // Skips blanks, and then `expected` if it is there in any letter case.
    bool Accept(std::u16string_view expected) {
        SkipBlanks();
        if (!platform::StartsWithIgnoringCase(rest_, expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    // Answers whether any text is left.
    bool SkipBlanks() {
        rest_ = SkipWhitespace(rest_);
        return !rest_.empty();
    }

    bool AtBlank() const { return !rest_.empty() && IsWhitespace(rest_.front()); }

    std::size_t EndOfName(std::size_t start) const {
        return std::find_if_not(rest_.begin() + start, rest_.end(), IsNameCharacter) - rest_.begin();
    }

    SyntaxToken& Add(SyntaxTokenType type, std::size_t length) {
        SyntaxToken& token = tokens_.emplace_back(SyntaxToken{.type = type, .text = rest_.substr(0, length)});
        rest_.remove_prefix(token.text.size());
        return token;
    }

    std::u16string_view rest_;
    std::vector<SyntaxToken> tokens_;
};

}  // namespace

std::optional<std::vector<SyntaxToken>> TokenizeTemplate(std::u16string_view text) {
    return Tokenizer(text).Run();
}

}  // namespace vq::ado
