/*
 * Opens a page from the module's dialog resource and forwards its control notifications to the
 * test's handler. The window keeps a pointer to that handler in its user data, set after creation
 * and cleared before destruction. Until OfferDataLinkFile registers a class factory of its own
 * with COM, this code provides no Data Links dialog; afterwards the module can get a prompt that
 * answers at once with the chosen file.
 */
#include "tests/adonet/profile/page_window.h"

#include <windows.h>

#include <objbase.h>

#include <bit>
#include <stdexcept>

#include "platform/text.h"
#include "platform/win32/data_links.h"

namespace vq::test {
namespace {

// Reference counts are not kept: the object is part of PageWindow::State and lives as long as that
// does, so AddRef and Release just answer 1.
class FakePrompt final : public platform::DataLinkPrompt {
public:
    HRESULT VQ_CALL QueryInterface(const Guid&, void**) override { return kNoInterface; }
    std::uint32_t VQ_CALL AddRef() override { return 1; }
    std::uint32_t VQ_CALL Release() override { return 1; }
    HRESULT VQ_CALL Reserved3() override { return kNotImplemented; }

    HRESULT VQ_CALL PromptFileName(platform::WindowHandle, std::uint32_t, const char16_t*, const char16_t*,
                                   char16_t** selected) override {
        *selected = static_cast<char16_t*>(CoTaskMemAlloc((file.size() + 1) * sizeof(char16_t)));
        // The extra character is for the terminating null: the 10 characters of C:\new.udl take 11
        // units, or 22 bytes. The memory comes from the COM allocator because by COM's rules the
        // caller frees it.
        platform::CopyTruncated({*selected, file.size() + 1}, file);
        return kOk;
    }

    std::u16string file;
};

// Laid out as IClassFactory.
class PromptFactory final : public Unknown {
public:
    // The order of the virtual methods is part of the layout that COM relies on, so none may be
    // moved or put in between.
    HRESULT VQ_CALL QueryInterface(const Guid&, void** object) override {
        *object = this;
        return kOk;
    }
    std::uint32_t VQ_CALL AddRef() override { return 1; }
    std::uint32_t VQ_CALL Release() override { return 1; }

    // Hands out the one prompt, and only under its own id; for another id the object is null and
    // the answer kNoInterface.
    virtual HRESULT VQ_CALL CreateInstance(Unknown*, const Guid& id, void** object) {
        *object = id == platform::DataLinkPrompt::kId ? &prompt : nullptr;
        return *object ? kOk : kNoInterface;
    }
    virtual HRESULT VQ_CALL LockServer(BOOL) { return kOk; }

    FakePrompt prompt;
};

INT_PTR CALLBACK PageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    // Null while the dialog is being created and again once the destructor has cleared it, so
    // messages at those times are ignored.
    const auto* onEvent = reinterpret_cast<PageWindow::EventHandler*>(GetWindowLongPtrW(window, DWLP_USER));
    // WM_COMMAND carries the notification code in the high word and the control id in the low one.
    const WORD code = HIWORD(wParam);
    if (message != WM_COMMAND || !onEvent || (code != CBN_EDITCHANGE && code != EN_KILLFOCUS)) return FALSE;
    (*onEvent)(LOWORD(wParam), static_cast<platform::ControlEvent>(code));
    return TRUE;
}

}  // namespace

struct PageWindow::State {
    HWND window = nullptr;
    EventHandler onEvent;
    PromptFactory factory;
    // Stays 0 until a file is offered, which tells the destructor whether there is anything to
    // undo in COM.
    DWORD registration = 0;
};

PageWindow::PageWindow(platform::ModuleHandle module, std::int32_t dialogId, EventHandler onEvent)
    : state_(std::make_unique<State>()) {
    state_->window = CreateDialogParamW(static_cast<HINSTANCE>(module), MAKEINTRESOURCEW(dialogId), nullptr,
                                        PageProcedure, 0);
    if (!state_->window) throw std::runtime_error("The module has no dialog " + std::to_string(dialogId));
    state_->onEvent = std::move(onEvent);
    // The pointer stays valid because State is on the heap and does not move.
    SetWindowLongPtrW(state_->window, DWLP_USER, reinterpret_cast<LONG_PTR>(&state_->onEvent));
}

PageWindow::~PageWindow() {
    // Destroying the window may still send notifications, and by then the ProfileDialog behind the
    // handler has already destroyed its setup object.
    SetWindowLongPtrW(state_->window, DWLP_USER, 0);
    DestroyWindow(state_->window);
    if (state_->registration == 0) return;
    // Undoes OfferDataLinkFile in reverse order, before the factory goes away with State.
    CoRevokeClassObject(state_->registration);
    CoUninitialize();
}

platform::WindowHandle PageWindow::Handle() const {
    return state_->window;
}

bool PageWindow::IsEnabled(std::int32_t control) const {
    return IsWindowEnabled(GetDlgItem(state_->window, control));
}

// By its own style: the page itself is never shown.
bool PageWindow::IsVisible(std::int32_t control) const {
    return (GetWindowLongW(GetDlgItem(state_->window, control), GWL_STYLE) & WS_VISIBLE) != 0;
}

std::vector<std::string> PageWindow::Items(std::int32_t control) const {
    std::vector<std::string> items(SendDlgItemMessageW(state_->window, control, CB_GETCOUNT, 0, 0));
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The length leaves out the terminating null that CB_GETLBTEXT writes as well; it lands on
        // the string's own terminator.
        std::u16string item(SendDlgItemMessageW(state_->window, control, CB_GETLBTEXTLEN, i, 0), u'\0');
        SendDlgItemMessageW(state_->window, control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
        items[i] = platform::Utf16ToUtf8(item);
    }
    return items;
}

void PageWindow::OfferDataLinkFile(const std::u16string& file) {
    // Meant to be called once for a window, as the destructor undoes one registration. COM has to
    // be initialized before the class can be registered.
    state_->factory.prompt.file = file;
    CoInitialize(nullptr);
    CoRegisterClassObject(std::bit_cast<GUID>(platform::kDataLinksClass),
                          reinterpret_cast<IUnknown*>(&state_->factory), CLSCTX_INPROC_SERVER,
                          REGCLS_MULTIPLEUSE, &state_->registration);
}

}  // namespace vq::test
