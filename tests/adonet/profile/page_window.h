#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/library.h"

namespace vq::test {

// One profile page: on Windows a window made from the module's own dialog resource, on POSIX a page in
// memory. It adds to platform::Control what only a test wants to know.
class PageWindow {
public:
    using EventHandler = std::function<void(std::int32_t control, platform::ControlEvent event)>;

    PageWindow(platform::ModuleHandle module, std::int32_t dialogId, EventHandler onEvent);
    ~PageWindow();

    platform::WindowHandle Handle() const;
    bool IsEnabled(std::int32_t control) const;
    bool IsVisible(std::int32_t control) const;
    std::vector<std::string> Items(std::int32_t control) const;

    // From now on there is a Data Links dialog, in which the user picks this file.
    void OfferDataLinkFile(const std::u16string& file);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vq::test
