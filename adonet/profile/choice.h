#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adonet/messages.h"

namespace vq::ado {

// One item of a drop-down list.
struct Choice {
    static constexpr std::size_t kMaxLength = 49;

    explicit Choice(std::u16string_view storedValue, std::optional<Message> shownLabel = std::nullopt)
        : value(storedValue.substr(0, kMaxLength)), label(shownLabel) {}

    std::u16string ShownText() const { return label ? LoadMessage(*label) : value; }

    std::u16string value;  // what is stored for the key
    std::optional<Message> label;
};

using Choices = std::vector<Choice>;

}  // namespace vq::ado
