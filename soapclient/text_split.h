// Cutting texts into parts. Every result is a view of the text that was passed in.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace vq::soap {

// Removes the first `count` units from `text` and gives them.
constexpr std::u16string_view Take(std::u16string_view& text, std::size_t count) {
    const std::u16string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

// Removes the leading run of units that satisfy `accept` from `text` and gives it.
template <typename Predicate>
constexpr std::u16string_view TakeWhile(std::u16string_view& text, Predicate accept) {
    const auto end = std::find_if_not(text.begin(), text.end(), accept);
    return Take(text, static_cast<std::size_t>(end - text.begin()));
}

struct TextSplit {
    std::u16string_view before;  // the whole text when the separator is missing
    std::u16string_view after;   // empty when the separator is missing
    bool found;

    constexpr std::u16string_view AfterOrWhole() const { return found ? after : before; }
};

// Splits at the first occurrence of `separator`.
constexpr TextSplit SplitAt(std::u16string_view text, std::u16string_view separator) {
    const std::size_t at = text.find(separator);
    if (at == std::u16string_view::npos) return {text, {}, false};
    return {text.substr(0, at), text.substr(at + separator.size()), true};
}

}  // namespace vq::soap
