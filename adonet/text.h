#pragma once

// Scanning and filling in SQL and DBParm texts.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vq::ado {

inline constexpr std::u16string_view kWhitespace = u" \t\r\n";

constexpr bool IsWhitespace(char16_t c) {
    return kWhitespace.find(c) != std::u16string_view::npos;
}

constexpr std::u16string_view SkipWhitespace(std::u16string_view text) {
    while (!text.empty() && IsWhitespace(text.front())) text.remove_prefix(1);
    return text;
}

// To the runtime, a null text and an empty one mean the same.
constexpr bool IsEmpty(const char16_t* text) {
    return !text || !*text;
}

bool ContainsIgnoringCase(std::u16string_view text, std::u16string_view part);

// The items between the separators, as they stand. An empty text has none.
std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator);

// The pattern with each "%s" or "%d" replaced by the next value, as it is.
std::u16string FillPlaceholders(std::u16string_view pattern,
                                std::initializer_list<std::u16string_view> values);

// The decimal number at the start of the text, after any white space and a sign: 0 when there is none, and
// the nearest limit when it is out of range.
std::int64_t LeadingInteger(std::u16string_view text);

// Whether the name can stand in SQL without quote characters.
bool IsPlainIdentifier(std::u16string_view name);

// The length of the one identifier with which the text starts, as a server reads it and nothing more: 0 when
// it starts with none. The identifier is either bare, holding no blank, with "#" allowed first, as in a
// temporary table's name, and "@" after the first character; or complete between double quotes or brackets,
// not empty, with the closing character doubled inside.
std::size_t IdentifierLength(std::u16string_view text);

// The length of the quoted text, delimited name, comment, word or other single character with which the
// text starts. It must not be empty.
std::size_t SqlTokenLength(std::u16string_view sql);

// The text from its first WHERE keyword on, leaving aside quoted texts, delimited names and comments. Empty
// when there is none.
std::u16string_view WhereClauseOf(std::u16string_view sql);

}  // namespace vq::ado
