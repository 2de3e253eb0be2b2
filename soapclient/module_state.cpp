/*
 * Holds the module's handle and a namespace buffer for each thread, both driven by the loader's
 * events. Attaching the process acquires the thread slot that the buffers hang on, and thread
 * events then create and free them. Detaching undoes this in reverse.
 */
#include "soapclient/module_state.h"

#include <memory>
#include <new>

#include "platform/module_entry.h"
#include "platform/thread_slot.h"

namespace vq::soap {
namespace {

platform::ModuleHandle ownModule = nullptr;
// Initialised statically, so it is ready for the attach event without any constructor having to
// run first.
constinit platform::ThreadSlot typeNamespaceSlot;

void DeleteBuffer(void* buffer) {
    delete static_cast<TypeNamespaceBuffer*>(buffer);
}

void FreeTypeNamespaceBuffer() {
    DeleteBuffer(typeNamespaceSlot.Get());
    typeNamespaceSlot.Set(nullptr);
}

bool OnModuleEvent(platform::ModuleEvent event) {
    switch (event) {
    case platform::ModuleEvent::ProcessAttach:
        if (!typeNamespaceSlot.Acquire(DeleteBuffer)) return false;
        // The thread that loads the module gets no thread event of its own, so its buffer is made
        // here.
        [[fallthrough]];
    case platform::ModuleEvent::ThreadAttach: EnsureTypeNamespaceBuffer(); break;
    case platform::ModuleEvent::ThreadDetach: FreeTypeNamespaceBuffer(); break;
    case platform::ModuleEvent::ProcessDetach:
        // The buffer goes first, because the slot holds the only pointer to it.
        FreeTypeNamespaceBuffer();
        typeNamespaceSlot.Release();
        break;
    }
    return true;
}

}  // namespace

platform::ModuleHandle GetOwnModule() {
    return ownModule;
}

std::optional<std::uint32_t> GetTlsIndex() {
    return typeNamespaceSlot.Index();
}

TypeNamespaceBuffer* FindTypeNamespaceBuffer() {
    return static_cast<TypeNamespaceBuffer*>(typeNamespaceSlot.Get());
}

TypeNamespaceBuffer* EnsureTypeNamespaceBuffer() {
    if (TypeNamespaceBuffer* existing = FindTypeNamespaceBuffer()) return existing;
    std::unique_ptr<TypeNamespaceBuffer> buffer(new (std::nothrow) TypeNamespaceBuffer{});
    // Ownership passes to the slot only once it has stored the pointer; otherwise the buffer is
    // freed on return.
    return typeNamespaceSlot.Set(buffer.get()) ? buffer.release() : nullptr;
}

}  // namespace vq::soap

bool vq::platform::DllAttachDetach(ModuleHandle module, ModuleEvent reason) noexcept {
    // The handle never changes, and other threads may be reading it when a thread comes or goes.
    if (soap::ownModule != module) soap::ownModule = module;
    return soap::OnModuleEvent(reason);
}
