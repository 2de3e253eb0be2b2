#include "platform/message_box.h"

#include <windows.h>

#include "platform/win32/wide.h"

namespace vq::platform {

void ShowWarningBox(void* ownerWindow, const std::u16string& text, const std::u16string& caption) {
    MessageBoxW(static_cast<HWND>(ownerWindow), AsWide(text.c_str()), AsWide(caption.c_str()),
                MB_OK | MB_ICONEXCLAMATION);
}

void* ActiveWindow() {
    return GetActiveWindow();
}

}  // namespace vq::platform
