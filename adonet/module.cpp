/*
 * Keeps the module's handle when the process loads it, so that resources can later be loaded from
 * this module.
 */
#include "adonet/module.h"

#include "platform/module_entry.h"

namespace vq {
namespace {

platform::ModuleHandle thisModule = nullptr;

}  // namespace

platform::ModuleHandle ado::ThisModule() {
    return thisModule;
}

bool platform::DllAttachDetach(ModuleHandle module, ModuleEvent reason) noexcept {
    if (reason == ModuleEvent::ProcessAttach) thisModule = module;
    return true;
}

}  // namespace vq
