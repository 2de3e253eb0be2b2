#include "adonet/text.h"

#include <algorithm>
#include <limits>

#include "platform/text.h"

namespace vq::ado {
namespace {

constexpr auto npos = std::u16string_view::npos;

constexpr bool StartsName(char16_t c) {
    return platform::IsAsciiLetter(c) || c == u'_' || c >= 0x80;
}

constexpr bool ContinuesName(char16_t c) {
    return StartsName(c) || platform::IsAsciiDigit(c) || c == u'#' || c == u'$';
}

// A doubled quote needs no rule of its own: it reads as two enclosures in a row.
struct Enclosure {
    std::u16string_view open;
    std::u16string_view close;
};
constexpr Enclosure kEnclosures[] = {
    {u"'", u"'"}, {u"\"", u"\""}, {u"`", u"`"}, {u"[", u"]"}, {u"/*", u"*/"}, {u"--", u"\n"},
};

// The length of the delimited identifier with which the text starts, up to the closing character that is not
// doubled; 0 when it never closes, or encloses nothing.
std::size_t DelimitedLength(std::u16string_view text, char16_t close) {
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (text[at] != close) continue;
        if (at + 1 < text.size() && text[at + 1] == close) {
            ++at;
            continue;
        }
        return at > 1 ? at + 1 : 0;
    }
    return 0;
}

}  // namespace

bool ContainsIgnoringCase(std::u16string_view text, std::u16string_view part) {
    return platform::AsciiLowered(text).find(platform::AsciiLowered(part)) != npos;
}

std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string_view> items;
    for (std::size_t start = 0; !text.empty() && start <= text.size(); start += items.back().size() + 1)
        items.push_back(text.substr(start, text.find(separator, start) - start));
    return items;
}

std::u16string FillPlaceholders(std::u16string_view pattern,
                                std::initializer_list<std::u16string_view> values) {
    std::u16string text;
    for (const std::u16string_view value : values) {
        const std::size_t placeholder = std::min(pattern.find(u"%s"), pattern.find(u"%d"));
        if (placeholder == npos) break;
        text.append(pattern.substr(0, placeholder)).append(value);
        pattern.remove_prefix(placeholder + 2);
    }
    return text.append(pattern);
}

std::int64_t LeadingInteger(std::u16string_view text) {
    using Limits = std::numeric_limits<std::int64_t>;

    text = SkipWhitespace(text);
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+')) text.remove_prefix(1);

    std::int64_t number = 0;
    for (; !text.empty() && platform::IsAsciiDigit(text.front()); text.remove_prefix(1)) {
        const int digit = text.front() - u'0';
        if (number > (Limits::max() - digit) / 10) return negative ? Limits::min() : Limits::max();
        number = number * 10 + digit;
    }
    return negative ? -number : number;
}

bool IsPlainIdentifier(std::u16string_view name) {
    return !name.empty() && StartsName(name.front()) &&
           std::ranges::all_of(name, [](char16_t c) { return ContinuesName(c) || c == u' '; });
}

std::size_t IdentifierLength(std::u16string_view text) {
    if (text.starts_with(u'"')) return DelimitedLength(text, u'"');
    if (text.starts_with(u'[')) return DelimitedLength(text, u']');
    if (text.empty() || !(StartsName(text.front()) || text.front() == u'#')) return 0;
    return std::find_if_not(text.begin() + 1, text.end(),
                            [](char16_t c) { return ContinuesName(c) || c == u'@'; }) -
           text.begin();
}

std::size_t SqlTokenLength(std::u16string_view sql) {
    for (const auto& [open, close] : kEnclosures) {
        if (!sql.starts_with(open)) continue;
        const std::size_t end = sql.find(close, open.size());
        if (end != npos) return end + close.size();
    }
    if (!ContinuesName(sql.front()) && sql.front() != u'@') return 1;
    return std::find_if_not(sql.begin() + 1, sql.end(), ContinuesName) - sql.begin();
}

std::u16string_view WhereClauseOf(std::u16string_view sql) {
    while (!sql.empty()) {
        const std::size_t length = SqlTokenLength(sql);
        if (platform::EqualsIgnoringCase(sql.substr(0, length), u"where")) break;
        sql.remove_prefix(length);
    }
    return sql;
}

}  // namespace vq::ado
