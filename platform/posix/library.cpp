#include "platform/library.h"

#include <dlfcn.h>

#include <filesystem>
#include <new>
#include <string>

namespace vq::platform {
namespace {

namespace fs = std::filesystem;

fs::path NativeName(std::string_view name) {
    fs::path path(name);
    const std::string stem = path.stem();
    return path.replace_filename((stem.starts_with("lib") ? stem : "lib" + stem) + ".so");
}

fs::path ProgramFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace

ModuleHandle LoadModule(std::string_view name) try {
    const fs::path file = NativeName(name);
    if (ModuleHandle loaded = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD)) return loaded;
    if (ModuleHandle beside = dlopen((ProgramFolder() / file).c_str(), RTLD_NOW)) return beside;
    return file.has_parent_path() ? nullptr : dlopen(file.c_str(), RTLD_NOW);
} catch (const std::bad_alloc&) {
    return nullptr;
}

void UnloadModule(ModuleHandle module) {
    dlclose(module);
}

ModuleHandle FindLoadedModule(std::string_view name) try {
    ModuleHandle module = dlopen(NativeName(name).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (module) dlclose(module);
    return module;
} catch (const std::bad_alloc&) {
    return nullptr;
}

void* FindSymbol(ModuleHandle module, const char* name) {
    return module ? dlsym(module, name) : nullptr;
}

}  // namespace vq::platform
