#include "platform/library.h"

#include <windows.h>

#include <algorithm>
#include <array>

namespace vq::platform {
namespace {

// Takes no memory, so that a log can still be found when there is none. A name too long comes out empty.
std::array<wchar_t, MAX_PATH> NativeName(std::string_view name) {
    std::array<wchar_t, MAX_PATH> wide{};
    const int length = static_cast<int>(name.size());
    if (MultiByteToWideChar(CP_UTF8, 0, name.data(), length, wide.data(), MAX_PATH - 1) == 0) return {};
    std::ranges::replace(wide, L'/', L'\\');
    return wide;
}

}  // namespace

ModuleHandle LoadModule(std::string_view name) {
    return LoadLibraryW(NativeName(name).data());
}

void UnloadModule(ModuleHandle module) {
    FreeLibrary(static_cast<HMODULE>(module));
}

ModuleHandle FindLoadedModule(std::string_view name) {
    return GetModuleHandleW(NativeName(name).data());
}

void* FindSymbol(ModuleHandle module, const char* name) {
    return module ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name)) : nullptr;
}

}  // namespace vq::platform
