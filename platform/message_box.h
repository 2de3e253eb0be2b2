#pragma once

#include <string>

namespace vq::platform {

// Shows a box with an exclamation icon and an OK button, and waits until it is closed. `ownerWindow` may be
// null. On POSIX it writes "caption: text" and a line feed to standard error, and returns at once.
void ShowWarningBox(void* ownerWindow, const std::u16string& text, const std::u16string& caption);

// The calling thread's active window; null when it has none, as always on POSIX.
void* ActiveWindow();

}  // namespace vq::platform
