#include "platform/message_box.h"

#include <cstdio>

#include "platform/text.h"

namespace vq::platform {

void ShowWarningBox(void* /*ownerWindow*/, const std::u16string& text, const std::u16string& caption) {
    std::fputs(Utf16ToUtf8(caption + u": " + text + u"\n").c_str(), stderr);
}

void* ActiveWindow() {
    return nullptr;
}

}  // namespace vq::platform
