#include <windows.h>

#include "platform/text.h"
#include "platform/win32/wide.h"

namespace vq::platform {

std::string Utf16ToAnsi(std::u16string_view text) {
    const auto convert = [text](char* out, std::size_t capacity) {
        return WideCharToMultiByte(CP_ACP, 0, AsWide(text.data()), static_cast<int>(text.size()), out,
                                   static_cast<int>(capacity), nullptr, nullptr);
    };
    std::string out(convert(nullptr, 0), '\0');
    convert(out.data(), out.size());
    return out;
}

std::u16string AnsiToUtf16(std::string_view text) {
    const auto convert = [text](char16_t* out, std::size_t capacity) {
        return MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), AsWide(out),
                                   static_cast<int>(capacity));
    };
    std::u16string out(convert(nullptr, 0), u'\0');
    convert(out.data(), out.size());
    return out;
}

}  // namespace vq::platform
