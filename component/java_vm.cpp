#include "component/java_vm.h"

namespace vq::kst {
namespace {

// Calls a slot that makes a reference out of one argument.
JavaVm::Reference Make(auto slot, auto argument, JavaVm::ReferenceDeleter deleter) {
    JavaRef made = nullptr;
    if (slot(deleter.vm, &made, argument) != 0) return {};
    return JavaVm::Reference(made, deleter);
}

}  // namespace

bool JavaVm::ServesThisThread() const {
    void* environment = nullptr;
    return slots_.getEnvironment(vm_, &environment) >= 0 && environment;
}

JavaVm::Reference JavaVm::FindClass(const char16_t* name) const {
    return Make(slots_.findClass, name, {vm_, slots_.dropObject});
}

JavaVm::Reference JavaVm::NewInstance(const Reference& javaClass) const {
    return Make(slots_.newInstance, javaClass.get(), {vm_, slots_.dropObject});
}

JavaVm::Reference JavaVm::NewString(const char16_t* text) const {
    return Make(slots_.newString, text, {vm_, slots_.dropString});
}

JavaVm::Reference JavaVm::Local(const Reference& global) const {
    return global ? Make(slots_.newLocalRef, global.get(), {vm_, slots_.dropObject}) : Reference();
}

JavaVm::Reference JavaVm::Global(const Reference& local) const {
    return local ? Make(slots_.newGlobalRef, local.get(), {vm_, slots_.deleteGlobalRef}) : Reference();
}

HostPtr<char16_t[]> JavaVm::TextOf(const Reference& string) const {
    std::int32_t length = 0;
    slots_.stringLength(vm_, &length, string.get());
    auto text = NewHostArray<char16_t>(static_cast<std::size_t>(length) + 1);
    slots_.copyString(vm_, text.get(), &length, string.get());
    return text;
}

}  // namespace vq::kst
