#pragma once

#include <string_view>

#include "sdk/host_session.h"
#include "soapclient/marshal/call_scope.h"
#include "soapclient/value_declaration.h"

namespace soaplib {
class SOAPParameter;
}

namespace vq::soap {

// Moves the values of one proxy call between the script and the SOAP messages. Make one for each call, and
// use it on the thread of that call.
//
// `parameterText` is the alias text from its first "(" up to its first "@": the parameter list and the
// optional return clause. Both operations throw SoapScannerException when that text ends too early, a
// soaplib::SOAPException when a value does not convert, and another std::exception when the proxy lacks the
// metadata of a structure.
class ParamMarshaler {
public:
    ParamMarshaler(HostObject proxyObject, HostSession& session) : scope_{session, proxyObject} {}

    // Adds the input parameters to `method`, whose namespace and omit-type flag they take.
    void SerializeArguments(soaplib::SOAPParameter& method, HostCallInfo& call,
                            std::u16string_view parameterText);

    // Stores the output parameters into the call's arguments and the return value into its result.
    // `response` is the method element of the response.
    void DeserializeResponse(const soaplib::SOAPParameter& response, HostCallInfo& call,
                             std::u16string_view parameterText);

    // The same, with the declarations of an earlier parse of that text.
    void SerializeArguments(soaplib::SOAPParameter& method, HostCallInfo& call,
                            const std::vector<ParameterDeclaration>& parameters);
    void DeserializeResponse(const soaplib::SOAPParameter& response, HostCallInfo& call,
                             const ResponseDeclaration& declared);

private:
    CallScope scope_;
};

}  // namespace vq::soap
