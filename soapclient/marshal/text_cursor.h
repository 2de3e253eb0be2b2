#pragma once

#include <cstddef>
#include <string_view>

#include "platform/text.h"

namespace vq::soap {

// Walks a value's text from left to right. The text must outlive the cursor. White space and digits are those
// of ASCII, whatever the locale.
class TextCursor {
public:
    explicit TextCursor(std::string_view text) : rest_(text) {}

    std::string_view Rest() const { return rest_; }
    bool AtEnd() const { return rest_.empty(); }

    // Moves past `expected` if that comes next.
    bool Take(char expected) {
        return !TakeWhile([expected](char c) { return c == expected; }, 1).empty();
    }

    // Moves past a sign if one comes next, and says whether it was a minus.
    bool TakeSign() { return !Take('+') && Take('-'); }

    std::string_view TakeDigits(std::size_t limit = std::string_view::npos) {
        return TakeWhile(platform::IsAsciiDigit, limit);
    }

    void SkipWhiteSpace() { TakeWhile(platform::IsAsciiSpace, std::string_view::npos); }

    // Whether nothing but white space is left.
    bool Finish() {
        SkipWhiteSpace();
        return AtEnd();
    }

private:
    template <class Predicate>
    std::string_view TakeWhile(Predicate matches, std::size_t limit) {
        std::size_t length = 0;
        while (length < rest_.size() && length < limit && matches(rest_[length])) ++length;
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }

    std::string_view rest_;
};

}  // namespace vq::soap
