/*
 * Opens the five profile pages as real dialogs and measures them. Each key must have its control,
 * and each child window must lie inside the page, be wide enough for its text and not jump back up
 * in the tab order. Sizes come from the module's dialog resources and the fonts of the system that
 * runs the test.
 */
#include <windows.h>

#include "platform/text.h"
#include "platform/win32/wide.h"
#include "tests/adonet/profile/profile_dialog.h"

namespace vq::test {
namespace {

constexpr int kSparePixels = 8;  // another system's font may run a little wider

RECT BoundsOf(HWND control) {
    RECT bounds = {};
    GetWindowRect(control, &bounds);
    // GetWindowRect answers in screen coordinates. Mapping two points converts both corners to the
    // page's own, in which its client area is given.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

LONG WidthOf(HWND control, const std::u16string& text) {
    HDC context = GetDC(control);
    // A device context starts with a default font, so without this the text would be measured in
    // the wrong one.
    SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size = {};
    GetTextExtentPoint32W(context, platform::AsWide(text.c_str()), static_cast<int>(text.size()), &size);
    ReleaseDC(control, context);
    return size.cx;
}

using ProfileLayout = ProfileTest;

TEST_F(ProfileLayout, EveryKeyHasItsControlAndNothingIsClippedOrOutOfOrder) {
    for (std::int32_t number = 0; number < 5; ++number) {
        ProfileDialog dialog(module_, number);
        const auto page = static_cast<HWND>(dialog.Window().Handle());
        for (const ProfileKey& key : dialog.Keys())
            EXPECT_TRUE(GetDlgItem(page, key.controlId)) << key.controlId;

        RECT area = {};
        GetClientRect(page, &area);
        RECT before = {};
        // Child windows are walked in their z-order, which is also the tab order of a dialog.
        for (HWND control = GetWindow(page, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            char16_t text[100] = {};
            GetWindowTextW(control, platform::AsWide(text), std::size(text));
            SCOPED_TRACE(std::to_string(GetDlgCtrlID(control)) + " " + platform::Utf16ToUtf8(text));
            const RECT bounds = BoundsOf(control);
            EXPECT_TRUE(bounds.left > 0 && bounds.top > 0 && bounds.right < area.right &&
                        bounds.bottom < area.bottom);
            EXPECT_LE(WidthOf(control, text) + kSparePixels, bounds.right - bounds.left);
            // A neighbour in the same row may start a little higher. After a control with its top
            // at 40, a bottom of 52 passes and one of 38 fails.
            EXPECT_GT(bounds.bottom, before.top) << "the tab order goes back up";
            before = bounds;
        }
    }
}

}  // namespace
}  // namespace vq::test
