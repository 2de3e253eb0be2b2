// Runs a piece of a test the way the runtime runs an extension's code: inside a native call.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "standins/runtime/runtime.h"

namespace vq::test {

// A script function named "f" whose body is C++.
class NativeFunction {
public:
    using Body = std::function<void(HostSession& session, HostCallInfo& call)>;

    NativeFunction(standin::Runtime& runtime, std::string_view declaration, Body body)
        : proxy_(MakeProxy(runtime, declaration)) {
        runtime.Host().AttachMarshaler(runtime.HandleOf(proxy_), new Marshaler(std::move(body)));
    }

    standin::Value operator()(const std::vector<standin::Argument>& arguments = {}) const {
        return proxy_.Call("f", arguments);
    }

private:
    class Marshaler final : public IVQX_Marshaler {
    public:
        explicit Marshaler(Body body) : body_(std::move(body)) {}

        HostResult VQ_CALL ForwardCall(HostSession* session, HostObject /*proxy*/, const char16_t* /*alias*/,
                                       HostCallInfo* call) override {
            body_(*session, *call);
            return HostResult::Ok;
        }
        platform::ModuleHandle VQ_CALL OwningModule() override { return nullptr; }
        void VQ_CALL Release() override { delete this; }
        void VQ_CALL DeletingDestructor() override { delete this; }

    private:
        Body body_;
    };

    static standin::Object MakeProxy(standin::Runtime& runtime, std::string_view declaration) {
        static int count = 0;
        const std::string name = "native_function_" + std::to_string(++count);
        runtime.DefineProxy(name).Function(declaration, "");
        return runtime.Create(name);
    }

    standin::Object proxy_;
};

}  // namespace vq::test
