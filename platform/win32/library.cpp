#include "platform/library.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/text.h"
#include "platform/win32/wide.h"

namespace vq::platform {
namespace {

std::u16string NativeName(std::string_view name) {
    std::u16string wide = Utf8ToUtf16(name);
    std::ranges::replace(wide, u'/', u'\\');
    return wide;
}

}  // namespace

ModuleHandle LoadModule(std::string_view name) {
    return LoadLibraryW(AsWide(NativeName(name).c_str()));
}

void UnloadModule(ModuleHandle module) {
    FreeLibrary(static_cast<HMODULE>(module));
}

ModuleHandle FindLoadedModule(std::string_view name) {
    return GetModuleHandleW(AsWide(NativeName(name).c_str()));
}

void* FindSymbol(ModuleHandle module, const char* name) {
    return module ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name)) : nullptr;
}

}  // namespace vq::platform
