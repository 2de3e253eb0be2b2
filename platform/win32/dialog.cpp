#include "platform/dialog.h"

#include <windows.h>

#include <objbase.h>

#include <bit>

#include "platform/win32/data_links.h"
#include "platform/win32/wide.h"

namespace vq::platform {
namespace {

static_assert(static_cast<int>(ControlEvent::ComboTextChanged) == CBN_EDITCHANGE);
static_assert(static_cast<int>(ControlEvent::EditLostFocus) == EN_KILLFOCUS);

constexpr WPARAM kFromTheTop = static_cast<WPARAM>(-1);

HWND Find(WindowHandle page, std::int32_t id) {
    return GetDlgItem(static_cast<HWND>(page), id);
}

LPARAM AsParameter(const std::u16string& text) {
    return reinterpret_cast<LPARAM>(text.c_str());
}

struct TaskMemoryDeleter {
    void operator()(void* block) const { CoTaskMemFree(block); }
};

}  // namespace

void Control::Enable(bool enabled) const {
    EnableWindow(Find(page_, id_), enabled);
}

void Control::Show(bool visible) const {
    ShowWindow(Find(page_, id_), visible ? SW_SHOW : SW_HIDE);
}

std::u16string Control::Text() const {
    HWND control = Find(page_, id_);
    const LRESULT length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0) return u"";
    std::u16string text(length + 1, u'\0');
    text.resize(GetWindowTextW(control, AsWide(text.data()), static_cast<int>(text.size())));
    return text;
}

void Control::SetText(const std::u16string& text) const {
    SetWindowTextW(Find(page_, id_), AsWide(text.c_str()));
}

bool Control::IsChecked() const {
    return SendMessageW(Find(page_, id_), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Control::SetChecked(bool checked) const {
    SendMessageW(Find(page_, id_), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Control::AddItem(const std::u16string& text) const {
    SendMessageW(Find(page_, id_), CB_ADDSTRING, 0, AsParameter(text));
}

void Control::ClearItems() const {
    SendMessageW(Find(page_, id_), CB_RESETCONTENT, 0, 0);
}

bool Control::SelectItem(const std::u16string& text) const {
    HWND control = Find(page_, id_);
    const LRESULT index =
        control ? SendMessageW(control, CB_FINDSTRINGEXACT, kFromTheTop, AsParameter(text)) : CB_ERR;
    if (index == CB_ERR) return false;
    SendMessageW(control, CB_SETCURSEL, index, 0);
    return true;
}

void Control::SelectAllText() const {
    SendMessageW(Find(page_, id_), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

void Control::Notify(ControlEvent event) const {
    HWND control = Find(page_, id_);
    if (!control) return;
    SendMessageW(static_cast<HWND>(page_), WM_COMMAND, MAKEWPARAM(id_, static_cast<WORD>(event)),
                 reinterpret_cast<LPARAM>(control));
}

WaitCursor::WaitCursor() : previous_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}

WaitCursor::~WaitCursor() {
    SetCursor(static_cast<HCURSOR>(previous_));
}

std::optional<std::u16string> PromptForDataLinkFile(WindowHandle page) {
    void* object = nullptr;
    if (Failed(CoCreateInstance(std::bit_cast<GUID>(kDataLinksClass), nullptr, CLSCTX_INPROC_SERVER,
                                std::bit_cast<GUID>(DataLinkPrompt::kId), &object))) {
        return std::nullopt;
    }
    const ComPtr<DataLinkPrompt> prompt(static_cast<DataLinkPrompt*>(object));
    char16_t* selected = nullptr;
    const HRESULT result = prompt->PromptFileName(page, 0, nullptr, nullptr, &selected);
    const std::unique_ptr<char16_t, TaskMemoryDeleter> name(selected);
    if (Failed(result) || !name) return std::nullopt;
    return name.get();
}

}  // namespace vq::platform
