// The controls of a dialog page that the host owns. On Windows the page is a window; on POSIX it is a
// MemoryPage (posix/memory_page.h). Only the page's own thread may call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vq::platform {

using WindowHandle = void*;

// What a control can tell its page, with the values of Windows' notification codes.
enum class ControlEvent : std::uint16_t { ComboTextChanged = 5, EditLostFocus = 0x200 };

// Refers to one control. Where the page has no such control, nothing happens and the answers are empty.
class Control {
public:
    Control(WindowHandle page, std::int32_t id) : page_(page), id_(id) {}

    void Enable(bool enabled) const;
    void Show(bool visible) const;

    // The text of a drop-down list is its selected item, and cannot be set.
    std::u16string Text() const;
    void SetText(const std::u16string& text) const;

    bool IsChecked() const;
    void SetChecked(bool checked) const;

    // Combo boxes. Clearing the items clears the text too.
    void AddItem(const std::u16string& text) const;
    void ClearItems() const;
    // Selects the first item that has this text, in any case. Without one it changes nothing and answers
    // false.
    bool SelectItem(const std::u16string& text) const;
    void SelectAllText() const;

    // The page reacts before this returns, and may call back into the module.
    void Notify(ControlEvent event) const;

private:
    WindowHandle page_;
    std::int32_t id_;
};

// Shows the hourglass for as long as it lives.
class WaitCursor {
public:
    WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor();  // NOLINT(performance-trivially-destructible): it is not on Windows

private:
    [[maybe_unused]] void* previous_ = nullptr;
};

// Lets the user pick a data-link file with OLE DB's Data Links dialog. There is no answer when the user
// cancels or that dialog is not installed.
std::optional<std::u16string> PromptForDataLinkFile(WindowHandle page);

}  // namespace vq::platform
