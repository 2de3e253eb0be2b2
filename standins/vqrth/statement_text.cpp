#include "standins/vqrth/statement_text.h"

#include <algorithm>
#include <set>

#include "platform/text.h"
#include "standins/odbc/handle.h"

namespace vq::standin {
namespace {

using Words = std::initializer_list<std::string_view>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Changes nothing, but makes a statement begin like a query.
constexpr std::string_view kQueryOpening = "with \"(unused)\" as (select 1) ";

struct Grammar {
    std::string_view quotes;
    std::string_view lineEnds;
    bool commentsNest;
};
constexpr Grammar kSqliteGrammar = {"'\"`[", "\n", false};
// Dollar quotes and backslashes are not understood, so only what stands before the verb may be changed.
constexpr Grammar kPostgresGrammar = {"'\"", "\r\n", true};

bool IsWordCharacter(unsigned char c) {
    return platform::IsAsciiLetter(c) || platform::IsAsciiDigit(c) || c == '_' || c >= 0x80;
}

// Of the comment at the front of the text; 0 when there is none, or when it never ends.
std::size_t CommentLength(std::string_view text, const Grammar& grammar) {
    if (text.starts_with("--")) return std::min(text.find_first_of(grammar.lineEnds), text.size());
    if (!text.starts_with("/*")) return 0;
    for (std::size_t at = 2, depth = 1; at < text.size();) {
        const bool opens = grammar.commentsNest && text.substr(at, 2) == "/*";
        const bool closes = text.substr(at, 2) == "*/";
        at += opens || closes ? 2 : 1;
        if (opens) ++depth;
        if (closes && --depth == 0) return at;
    }
    return 0;
}

// Of the word, the quoted text or the single character at the front.
std::size_t TokenLength(std::string_view text, const Grammar& grammar) {
    if (text.starts_with("/*")) return text.size();  // it never ends, which is for the server to judge
    if (grammar.quotes.find(text[0]) != std::string_view::npos)
        return std::min(text.find(text[0] == '[' ? ']' : text[0], 1), text.size() - 1) + 1;
    return std::max<std::size_t>(std::ranges::find_if_not(text, IsWordCharacter) - text.begin(), 1);
}

class ScannedText {
public:
    ScannedText(std::string_view text, const Grammar& grammar) {
        if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        while (!text.empty()) {
            const std::size_t comment = CommentLength(text, grammar);
            const std::string_view token = text.substr(0, comment ? comment : TokenLength(text, grammar));
            if (body_.empty() && !comment && !platform::IsAsciiSpace(token[0])) body_ = text;
            if (!body_.empty()) withoutComments_ += comment ? " " : token;
            if (IsWordCharacter(token[0])) AddWord(token);
            text.remove_prefix(token.size());
        }
    }

    // Both begin at the first token that is no comment.
    std::string_view Body() const { return body_; }
    const std::string& WithoutComments() const { return withoutComments_; }

    bool VerbIs(Words verbs) const { return std::ranges::find(verbs, verb_) != verbs.end(); }
    bool Has(Words words) const {
        return std::ranges::any_of(words, [&](std::string_view word) { return words_.contains(word); });
    }
    bool OnlyReads() const {
        return VerbIs({"select", "with", "values"}) && !Has({"into", "update", "delete"});
    }

private:
    void AddWord(std::string_view token) {
        std::string word(token.size(), ' ');
        std::ranges::transform(token, word.begin(),
                               [](unsigned char c) { return static_cast<char>(platform::AsciiLower(c)); });
        if (verb_.empty()) verb_ = word;
        words_.insert(std::move(word));
    }

    std::string_view body_;
    std::string withoutComments_;
    std::string verb_;
    std::set<std::string, std::less<>> words_;
};

}  // namespace

DriverText ForSqliteDriver(std::string_view statement) {
    const ScannedText scanned(statement, kSqliteGrammar);
    if (scanned.Body().empty()) return {";"};  // the driver fails on an empty text
    // The driver takes what a comment holds for quotes, placeholders and separators. It leaves a definition
    // alone, and there the comments are stored.
    if (scanned.VerbIs({"create", "alter"})) return {std::string(scanned.Body()), true};

    // It drops the rows of anything that does not begin like a query. And it runs a streamed statement only
    // as its rows are fetched, which is never when it has no columns.
    const bool hasHiddenRows =
        scanned.VerbIs({"values"}) ||
        (scanned.VerbIs({"insert", "replace", "update", "delete"}) && scanned.Has({"returning"}));
    return {std::string(hasHiddenRows ? kQueryOpening : "") + scanned.WithoutComments(),
            !scanned.OnlyReads()};
}

DriverText ForPostgresDriver(std::string_view statement) {
    const ScannedText scanned(statement, kPostgresGrammar);
    if (scanned.VerbIs({"copy"}) && scanned.Has({"stdin", "stdout"}))  // the driver would wait for ever
        throw odbc::Error("The ODBC provider cannot copy from or to the client.");

    // The server refuses a cursor over a statement that writes. A query without a source of rows may be there
    // for what its functions write, and behind a cursor the driver would hide a failure to commit that.
    const bool streams = scanned.OnlyReads() && scanned.Has({"from", "generate_series", "unnest"});
    std::string text(!streams && scanned.VerbIs({"select", "with"}) ? kWithoutPostgresCursor : "");
    // The driver appends commands of its own, which a comment at the end of the line would swallow.
    return {text.append(scanned.Body()).append("\n")};
}

}  // namespace vq::standin
