#pragma once

#include <algorithm>
#include <string_view>

#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {

// Reads a text, which it does not own, from left to right.
class TextScanner {
public:
    explicit constexpr TextScanner(std::u16string_view text) : rest_(text) {}

    constexpr std::u16string_view Rest() const { return rest_; }
    constexpr bool AtEnd() const { return rest_.empty(); }

    // The Skip functions compare without regard to case, and answer whether they moved.
    constexpr bool At(std::u16string_view text) const {
        return platform::StartsWithIgnoringCase(rest_, text);
    }
    constexpr bool Skip(std::u16string_view text) { return At(text) && !Take(text.size()).empty(); }
    constexpr bool SkipWhitespace() { return !Take(rest_.find_first_not_of(kWhitespace)).empty(); }

    // At most `count` characters.
    constexpr std::u16string_view Take(std::size_t count) {
        const std::u16string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // Up to the first of the `stops`, or to the end.
    constexpr std::u16string_view TakeUntil(std::u16string_view stops) {
        return Take(rest_.find_first_of(stops));
    }

    // The same, but white space stops it too.
    constexpr std::u16string_view TakeWord(std::u16string_view stops = {}) {
        const auto endsWord = [stops](char16_t c) { return IsWhitespace(c) || stops.find(c) != stops.npos; };
        return Take(static_cast<std::size_t>(std::ranges::find_if(rest_, endsWord) - rest_.begin()));
    }

private:
    std::u16string_view rest_;
};

}  // namespace vq::ado
