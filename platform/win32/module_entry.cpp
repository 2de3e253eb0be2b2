#include "platform/module_entry.h"

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
    return vq::platform::DllAttachDetach(module, static_cast<vq::platform::ModuleEvent>(reason));
}
