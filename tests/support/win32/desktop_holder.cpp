// Holds the Wine prefix's desktop for as long as the Wine fixture runs (tests/support/servers/wine.sh).
//
// Under Wine, the first program that uses the desktop starts the desktop's own process, which keeps that
// program's standard error open until the desktop closes, some seconds after its last user has gone. CTest
// waits until a test's output closes, so a test that started the desktop while other tests kept it in use
// would seem to run for as long as they did. This program is the desktop's first user, and its last.
#include <windows.h>

#include <cstdio>

int main() {
    if (!GetDesktopWindow()) return 1;
    std::puts("desktop held");
    std::fflush(stdout);
    Sleep(INFINITE);
}
