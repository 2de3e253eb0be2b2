// The host class soapexception, through which every failed proxy call reaches the script.
#pragma once

#include <string>
#include <string_view>

#include "soapclient/native_object.h"

namespace vq::soap {

inline constexpr const char16_t* kExceptionClassName = u"soapexception";

class VQSoapException final : public NativeObject {
private:
    void Dispatch(HostMethodId method, const MethodCall& call) override;
    void SetDetails(const MethodCall& call);

    // The whole message of a SOAP fault, with its three parts between tags.
    std::u16string faultText_;
};

// What a script is told of a failure.
struct CallFailure {
    // The fault string as the text, and the whole message as the detail.
    static CallFailure FromFault(std::string_view faultMessage);

    std::u16string text;
    std::u16string detail;  // empty unless the failure is a SOAP fault
};

// Has a soapexception raised when the native call returns. False when the runtime cannot make one.
bool RaiseSoapException(HostSession& session, const CallFailure& failure);

}  // namespace vq::soap
