#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"
#include "platform/win32/wide.h"

namespace soaplib {

inline std::wstring ToWide(std::string_view utf8) {
    const std::u16string units = vq::platform::Utf8ToUtf16(utf8);
    return {units.begin(), units.end()};
}

inline std::string ToUtf8(std::wstring_view wide) {
    return vq::platform::Utf16ToUtf8({vq::platform::AsUtf16(wide.data()), wide.size()});
}

}  // namespace soaplib
