// Shared libraries by name. Names are written the Windows way on every system: on POSIX "name.dll" stands
// for "libname.so", and "libname.dll" does too. Safe to call from any thread.
#pragma once

#include <string_view>
#include <utility>

namespace vq::platform {

using ModuleHandle = void*;

// Loads a library, looking beside the program first, and takes a reference to it. A name with a folder
// ("server/libkscm.dll") is relative to the program's folder. Null when the library cannot be loaded.
ModuleHandle LoadModule(std::string_view name);

// Gives back the reference that LoadModule took.
void UnloadModule(ModuleHandle module);

// The library of that name if the process has it loaded, else null. Takes no reference.
ModuleHandle FindLoadedModule(std::string_view name);

// The export of that name; null when there is none, or when `module` is null.
void* FindSymbol(ModuleHandle module, const char* name);

// FindSymbol for a function; `Function` is its type, calling convention included.
template <typename Function>
Function* FindFunction(ModuleHandle module, const char* name) {
    return reinterpret_cast<Function*>(FindSymbol(module, name));
}

// Keeps a library loaded for as long as it lives. Empty when the library could not be loaded.
class Library {
public:
    Library() = default;
    explicit Library(std::string_view name) : handle_(LoadModule(name)) {}
    Library(Library&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Library& operator=(Library&& other) noexcept;
    ~Library() { Unload(); }

    explicit operator bool() const { return handle_ != nullptr; }
    ModuleHandle Handle() const { return handle_; }

    template <typename Function>
    Function* Find(const char* name) const {
        return FindFunction<Function>(handle_, name);
    }

    void Unload();

private:
    ModuleHandle handle_ = nullptr;
};

}  // namespace vq::platform
