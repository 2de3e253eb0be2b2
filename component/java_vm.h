// The runtime's Java VM interface, with every reference owned. An operation that fails answers an empty
// reference. Any thread may call; a local reference stays on its thread.
#pragma once

#include <memory>
#include <optional>

#include "sdk/host_java_vm.h"
#include "sdk/host_memory.h"

namespace vq::kst {

class JavaVm {
public:
    struct ReferenceDeleter {
        HostJavaVm* vm = nullptr;
        HostJavaVmSlots::Slot<JavaRef> slot = nullptr;

        void operator()(JavaRef reference) const { slot(vm, reference); }
    };

    // A local or global reference, which must not outlive its JavaVm.
    using Reference = std::unique_ptr<JavaObject, ReferenceDeleter>;

    // Takes over the interface.
    explicit JavaVm(HostJavaVm* vm) : vm_(vm), slots_(*vm->slots) {}
    JavaVm(const JavaVm&) = delete;
    JavaVm& operator=(const JavaVm&) = delete;
    ~JavaVm() { slots_.release(vm_); }

    void SwitchOutputOff() const { slots_.setOutput(vm_, 0); }
    bool ServesThisThread() const;

    Reference FindClass(const char16_t* name) const;
    Reference NewInstance(const Reference& javaClass) const;
    Reference NewString(const char16_t* text) const;
    Reference Local(const Reference& global) const;
    Reference Global(const Reference& local) const;
    Reference OwnGlobal(JavaRef global) const { return Reference(global, {vm_, slots_.deleteGlobalRef}); }

    // A terminated copy on the runtime's allocator. Throws std::bad_alloc.
    HostPtr<char16_t[]> TextOf(const Reference& string) const;

    struct Method {
        const char16_t* name;
        const char16_t* signature;
    };

    struct Receiver {
        const Reference& javaClass;
        const Reference& object;
    };

    std::optional<std::int32_t> CallForInt(Receiver receiver, Method method, const auto&... arguments) const {
        std::int32_t result = 0;
        if (!Call(slots_.callIntMethod, &result, receiver, method, arguments...)) return std::nullopt;
        return result;
    }

    Reference CallForObject(Receiver receiver, Method method, const auto&... arguments) const {
        JavaRef result = nullptr;
        if (!Call(slots_.callObjectMethod, &result, receiver, method, arguments...)) return {};
        return Reference(result, {vm_, slots_.dropObject});
    }

    Reference CallForString(Receiver receiver, Method method) const {
        return Reference(CallForObject(receiver, method).release(), {vm_, slots_.dropString});
    }

private:
    bool Call(auto slot, auto* result, Receiver receiver, Method method, const auto&... arguments) const {
        return slot(vm_, result, receiver.javaClass.get(), receiver.object.get(), method.name,
                    method.signature, arguments.get()...) == 0;
    }

    HostJavaVm* vm_;
    const HostJavaVmSlots& slots_;
};

}  // namespace vq::kst
