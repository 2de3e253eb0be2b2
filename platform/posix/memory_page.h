// What a WindowHandle points to on POSIX: the state of a dialog page, with nothing on the screen. The host
// makes the page and plays the user.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/dialog.h"

namespace vq::platform {

struct MemoryControl {
    bool textIsEditable = true;  // false for a drop-down list
    bool sorted = false;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    std::u16string text;
    std::vector<std::u16string> items;
};

struct MemoryPage {
    std::map<std::int32_t, MemoryControl> controls;
    std::function<void(std::int32_t control, ControlEvent event)> onEvent;
    std::optional<std::u16string> dataLinkFile;  // what the user picks when asked for one
};

}  // namespace vq::platform
