#include "platform/letter_case.h"

#include <windows.h>

#include "platform/win32/wide.h"

namespace vq::platform {

std::u16string Uppered(std::u16string_view text) {
    std::u16string upper(text);
    CharUpperBuffW(AsWide(upper.data()), static_cast<DWORD>(upper.size()));
    return upper;
}

}  // namespace vq::platform
