/*
 * Wraps a call from the runtime so that functions of host classes can read arguments as optional
 * values and write a result. HandleCall builds the wrapper, hands it to the derived class's
 * Dispatch and keeps exceptions from leaving the module.
 */
#include "soapclient/native_object.h"

namespace vq::soap {

HostValue* MethodCall::Argument(std::int32_t index) const {
    return index < ArgumentCount() ? info_.arguments->At(index) : nullptr;
}

std::optional<std::u16string> MethodCall::Text(std::int32_t index) const {
    HostValue* argument = Argument(index);
    // The pointer comes from the session; the return below copies the text into a string that the
    // caller owns.
    const char16_t* text = argument != nullptr ? session_.StringText(argument->ReadString()) : nullptr;
    if (text == nullptr) return std::nullopt;
    return text;
}

std::optional<std::int32_t> MethodCall::Long(std::int32_t index) const {
    if (HostValue* argument = Argument(index)) return argument->ReadLong();
    return std::nullopt;
}

std::optional<HostBool> MethodCall::Boolean(std::int32_t index) const {
    if (HostValue* argument = Argument(index)) return argument->ReadBoolean();
    return std::nullopt;
}

void MethodCall::Report(ResultCode code) const {
    Result().WriteLong(static_cast<std::int32_t>(code));
}

void MethodCall::ReturnText(const std::u16string& text) const {
    if (Result().WriteText(text.c_str()) != HostResult::Ok) Result().MakeNull();
}

HostResult NativeObject::HandleCall(HostSession* session, HostObject /*object*/, HostMethodId method,
                                    HostCallInfo* call) {
    try {
        Dispatch(method, MethodCall(*session, *call));
    } catch (...) {
        // Replaces whatever Dispatch had written to the result before it threw, so the script does
        // not see a partial answer.
        call->result->MakeNull();
    }
    return HostResult::Ok;
}

}  // namespace vq::soap
