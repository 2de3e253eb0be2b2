/*
 * Runs a test's action while message boxes are answered for it, or while the machine's registry
 * looks empty. Both changes are in force only around the action and are undone after it.
 */
#include "tests/support/desktop.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <utility>

#include "platform/text.h"
#include "platform/win32/wide.h"

namespace vq::test {
namespace {

constexpr int kMessageTextControl = 0xFFFF;

// The hook runs on the thread that set it, so each thread gathers its own boxes.
thread_local std::string shownBoxes;

std::string TextOf(HWND window) {
    // One more than the length, for the closing null; the resize then cuts it off.
    std::u16string text(GetWindowTextLengthW(window) + 1, u'\0');
    text.resize(GetWindowTextW(window, platform::AsWide(text.data()), static_cast<int>(text.size())));
    return platform::Utf16ToUtf8(text);
}

LRESULT CALLBACK CloseMessageBox(int code, WPARAM wParam, LPARAM lParam) {
    const auto& message = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    // This hook is called after the dialog has handled the message.
    if (code == HC_ACTION && message.message == WM_INITDIALOG && GetDlgItem(message.hwnd, IDOK)) {
        if (HWND text = GetDlgItem(message.hwnd, kMessageTextControl)) {
            shownBoxes += TextOf(message.hwnd) + ": " + TextOf(text) + "\n";
            // Posted, not sent, so that the box finishes its setup before it gets the OK.
            PostMessageW(message.hwnd, WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

std::string WarningBoxesDuring(const std::function<void()>& action) {
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROCRET, CloseMessageBox, nullptr, GetCurrentThreadId());
    action();
    UnhookWindowsHookEx(hook);
    return std::exchange(shownBoxes, {});
}

void WithEmptyMachineRegistry(const std::function<void()>& action) {
    HKEY empty = nullptr;
    // On failure this returns before the action runs.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\VelloqEmptyKey", 0, nullptr, REG_OPTION_VOLATILE,
                              KEY_READ, nullptr, &empty, nullptr),
              ERROR_SUCCESS);
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, empty);
    action();
    // A null key ends the redirection.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegCloseKey(empty);
}

}  // namespace vq::test
