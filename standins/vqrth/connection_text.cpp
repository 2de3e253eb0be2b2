#include "standins/vqrth/connection_text.h"

#include <vector>

#include "platform/text.h"
#include "standins/odbc/handle.h"

namespace vq::standin {
namespace {

// Takes the text up to the separator off the front, and the separator too.
std::u16string_view TakeUpTo(std::u16string_view& text, char16_t separator) {
    const std::u16string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

std::u16string TakeValue(std::u16string_view& text) {
    text = platform::Trimmed(text);
    if (!text.starts_with(u'{')) return std::u16string(platform::Trimmed(TakeUpTo(text, u';')));
    text.remove_prefix(1);
    std::u16string value(TakeUpTo(text, u'}'));
    while (text.starts_with(u'}')) {  // a doubled brace stands for one
        text.remove_prefix(1);
        value.append(u"}").append(TakeUpTo(text, u'}'));
    }
    TakeUpTo(text, u';');
    return value;
}

struct Item {
    std::u16string_view key;
    std::u16string value;
};

std::vector<Item> ItemsOf(std::u16string_view text) {
    std::vector<Item> items;
    while (!text.empty()) {
        std::u16string_view key = TakeUpTo(text, u'=');
        key.remove_prefix(key.rfind(u';') + 1);  // empty items
        items.push_back({platform::Trimmed(key), TakeValue(text)});
    }
    return items;
}

// The login is left out: without its braces, a password could name another file.
std::u16string FileConnectionText(std::u16string_view text) {
    // Given neither, the driver creates a file that has the whole text for its name.
    if (FindConnectionItem(text, u"Database").value_or(u"").empty() && !FindConnectionItem(text, u"DSN"))
        throw odbc::Error("The connection text names no Database.");
    std::u16string plain;
    for (const auto& [key, value] : ItemsOf(text)) {
        if (platform::EqualsIgnoringCase(key, u"UID") || platform::EqualsIgnoringCase(key, u"PWD")) continue;
        if (value.find(u';') != std::u16string::npos)
            throw odbc::Error("This ODBC driver cannot take a semicolon in " + platform::Utf16ToUtf8(key) +
                              ".");
        if (!key.empty()) plain.append(key).append(u"=").append(value).append(u";");
    }
    return plain;
}

}  // namespace

std::optional<std::u16string> FindConnectionItem(std::u16string_view text, std::u16string_view key) {
    for (const Item& item : ItemsOf(text)) {
        if (platform::EqualsIgnoringCase(item.key, key)) return item.value;
    }
    return std::nullopt;
}

std::u16string ConnectionTextFor(const Driver& driver, std::u16string_view text) {
    std::u16string result = driver.opensFile ? FileConnectionText(text) : std::u16string(text);
    for (const auto& [key, value] : driver.options) {
        if (FindConnectionItem(text, key)) continue;
        result.append(result.ends_with(u';') ? u"" : u";").append(key).append(u"=").append(value);
    }
    return result;
}

}  // namespace vq::standin
