#include "standins/vqrth/connection_text.h"

#include "platform/text.h"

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

}  // namespace

std::optional<std::u16string> FindConnectionItem(std::u16string_view text, std::u16string_view key) {
    while (!text.empty()) {
        std::u16string_view name = TakeUpTo(text, u'=');
        name.remove_prefix(name.rfind(u';') + 1);  // empty items
        std::u16string value = TakeValue(text);
        if (platform::EqualsIgnoringCase(platform::Trimmed(name), key)) return value;
    }
    return std::nullopt;
}

}  // namespace vq::standin
