#include <gtest/gtest.h>
#include <windows.h>

#include <tlhelp32.h>

#include <optional>

namespace vq::platform {
namespace {

std::optional<DWORD> ParentOf(DWORD process) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<DWORD> parent;
    PROCESSENTRY32W entry{.dwSize = sizeof entry};
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !parent;
         more = Process32NextW(snapshot, &entry))
        if (entry.th32ProcessID == process) parent = entry.th32ParentProcessID;
    CloseHandle(snapshot);
    return parent;
}

// Under Wine, the desktop's process keeps open the output of the program that started it, and CTest waits
// for a test's output to close. So the desktop is there before any test starts, and no test is its parent.
TEST(Desktop, WasStartedByAnotherProgram) {
    DWORD owner = 0;
    ASSERT_NE(GetWindowThreadProcessId(GetDesktopWindow(), &owner), 0U);
    ASSERT_NE(owner, GetCurrentProcessId());
    const std::optional<DWORD> parent = ParentOf(owner);
    ASSERT_TRUE(parent);
    EXPECT_NE(*parent, GetCurrentProcessId());
}

}  // namespace
}  // namespace vq::platform
