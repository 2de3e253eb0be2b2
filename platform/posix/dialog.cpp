#include "platform/dialog.h"

#include <algorithm>

#include "platform/posix/memory_page.h"
#include "platform/text.h"

namespace vq::platform {
namespace {

MemoryControl* Find(WindowHandle page, std::int32_t id) {
    if (!page) return nullptr;
    auto& controls = static_cast<MemoryPage*>(page)->controls;
    const auto found = controls.find(id);
    return found == controls.end() ? nullptr : &found->second;
}

}  // namespace

void Control::Enable(bool enabled) const {
    if (MemoryControl* control = Find(page_, id_)) control->enabled = enabled;
}

void Control::Show(bool visible) const {
    if (MemoryControl* control = Find(page_, id_)) control->visible = visible;
}

std::u16string Control::Text() const {
    const MemoryControl* control = Find(page_, id_);
    return control ? control->text : u"";
}

void Control::SetText(const std::u16string& text) const {
    if (MemoryControl* control = Find(page_, id_); control && control->textIsEditable) control->text = text;
}

bool Control::IsChecked() const {
    const MemoryControl* control = Find(page_, id_);
    return control && control->checked;
}

void Control::SetChecked(bool checked) const {
    if (MemoryControl* control = Find(page_, id_)) control->checked = checked;
}

void Control::AddItem(const std::u16string& text) const {
    MemoryControl* control = Find(page_, id_);
    if (!control) return;
    auto& items = control->items;
    items.insert(
        control->sorted ? std::ranges::upper_bound(items, AsciiLowered(text), {}, AsciiLowered) : items.end(),
        text);
}

void Control::ClearItems() const {
    MemoryControl* control = Find(page_, id_);
    if (!control) return;
    control->items.clear();
    control->text.clear();
}

bool Control::SelectItem(const std::u16string& text) const {
    MemoryControl* control = Find(page_, id_);
    if (!control) return false;
    const auto item = std::ranges::find(control->items, AsciiLowered(text), AsciiLowered);
    if (item == control->items.end()) return false;
    control->text = *item;
    return true;
}

void Control::Notify(ControlEvent event) const {
    if (!Find(page_, id_)) return;
    if (const auto& onEvent = static_cast<MemoryPage*>(page_)->onEvent) onEvent(id_, event);
}

// Nothing is drawn, so there is neither a highlight nor a cursor.
void Control::SelectAllText() const {}
WaitCursor::WaitCursor() = default;
WaitCursor::~WaitCursor() = default;

std::optional<std::u16string> PromptForDataLinkFile(WindowHandle page) {
    return page ? static_cast<MemoryPage*>(page)->dataLinkFile : std::nullopt;
}

}  // namespace vq::platform
