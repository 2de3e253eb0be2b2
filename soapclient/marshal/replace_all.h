#pragma once

#include <string>
#include <string_view>

namespace vq::soap {

// `text` with every `from` replaced by `to`, from left to right. An empty `from` is found nowhere.
inline std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    result.append(text);
    return result;
}

}  // namespace vq::soap
