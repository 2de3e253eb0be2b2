#include "platform/string_resources.h"

#include <windows.h>

namespace vq::platform {

std::u16string LoadStringResource(ModuleHandle module, std::uint32_t id) {
    // With a capacity of 0, the call points into the resource itself instead of copying it.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(static_cast<HINSTANCE>(module), id, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? std::u16string(text, text + length) : std::u16string();
}

}  // namespace vq::platform
