#include "adonet/connection_items.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using platform::Trimmed;

constexpr auto npos = std::u16string_view::npos;
constexpr std::u16string_view kPasswordWords[] = {u"password", u"pwd"};

struct Item {
    std::u16string_view key;
    std::optional<std::u16string_view> value;  // with its enclosure; none without an "="
};

// The length of the enclosure with which the value starts; 0 when there is none, or it never closes.
std::size_t EnclosedLength(std::u16string_view value) {
    if (value.find_first_of(u"{\"'") != 0) return 0;
    const char16_t close = value.front() == u'{' ? u'}' : value.front();
    for (std::size_t at = value.find(close, 1); at != npos; at = value.find(close, at + 2)) {
        if (!value.substr(at + 1).starts_with(close)) return at + 1;
    }
    return 0;
}

std::u16string_view TakeUpTo(std::u16string_view& text, std::size_t end) {
    const std::u16string_view taken = text.substr(0, end);
    text.remove_prefix(taken.size());
    return Trimmed(taken);
}

// Empty items are kept, so that joining gives every separator back.
std::vector<Item> SplitItems(std::u16string_view text) {
    std::vector<Item> items;
    for (;;) {
        Item& item = items.emplace_back();
        item.key = TakeUpTo(text, text.find_first_of(u"=;"));
        if (text.starts_with(u'=')) {
            text = SkipWhitespace(text.substr(1));
            item.value = TakeUpTo(text, text.find(u';', EnclosedLength(text)));
        }
        if (text.empty()) return items;
        text.remove_prefix(1);
    }
}

std::u16string JoinItems(const std::vector<Item>& items) {
    std::u16string text;
    for (const Item& item : items) {
        if (&item != items.data()) text += u';';
        text += item.key;
        if (item.value) text.append(u"=").append(*item.value);
    }
    return text;
}

// The value counts as well as the key: OLE DB nests a whole connection text in "Extended Properties".
bool HoldsPassword(const Item& item) {
    return item.value && std::ranges::any_of(kPasswordWords, [&](std::u16string_view word) {
               return platform::AsciiLowered(item.key).ends_with(word) ||
                      (ContainsIgnoringCase(*item.value, word) && item.value->find(u'=') != npos);
           });
}

// Some ODBC drivers keep the braces of a braced value as part of it: PostgreSQL's does in a user name, and
// such a login fails. So a value goes bare wherever it reads back whole without them, whatever characters it
// holds, a quote included.
bool OdbcReadsBare(std::u16string_view value) {
    return value.find(u';') == npos && !value.starts_with(u'{') && Trimmed(value) == value;
}

bool OthersReadBare(std::u16string_view value) {
    return value.find_first_of(u";\"'") == npos && !value.starts_with(u'=') && Trimmed(value) == value;
}

}  // namespace

std::u16string QuoteItemValue(std::u16string_view value, ProviderKind provider) {
    const bool odbc = provider == ProviderKind::Odbc;
    if (odbc ? OdbcReadsBare(value) : OthersReadBare(value)) return std::u16string(value);

    const char16_t close = odbc ? u'}' : u'"';
    std::u16string quoted(1, odbc ? u'{' : u'"');
    for (const char16_t c : value) quoted.append(c == close ? 2 : 1, c);
    return quoted + close;
}

std::u16string TightenItems(std::u16string_view text) {
    return JoinItems(SplitItems(text));
}

std::u16string MaskPasswordItems(std::u16string_view text) {
    std::vector<Item> items = SplitItems(text);
    for (Item& item : items) {
        if (HoldsPassword(item)) item.value = kPasswordMask;
    }
    return JoinItems(items);
}

bool HasItem(std::u16string_view text, std::u16string_view key) {
    return std::ranges::any_of(
        SplitItems(text), [key](const Item& item) { return platform::EqualsIgnoringCase(item.key, key); });
}

}  // namespace vq::ado
