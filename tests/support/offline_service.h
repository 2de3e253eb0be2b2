// A web service without a network. A script call goes through the parameter marshaler and the SOAP library's
// writer and reader, and the response is whatever the caller says it is.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "soaplib/method.h"
#include "standins/runtime/runtime.h"

namespace vq::test {

// How the helpers below report a call that failed.
inline std::string Error(std::string_view message) {
    return "error: " + std::string(message);
}

class OfflineService {
public:
    struct Outcome {
        // The children of the request's method element, whose namespace "urn:method" has the prefix ns1.
        // Other namespaces of the service are numbered on as they occur.
        std::string request;
        // Error(message) when the call failed.
        standin::Value result;
        bool failed = false;
    };

    OfflineService();

    // Call("long f(long a)", "([in] xsd:int a) return xsd:int r", {1}, "<r>2</r>"): the function is always f.
    // `response` is the content of the method element, and may use the prefixes xsi, xsd, SOAP-ENC, ns1 and
    // ns2.
    Outcome Call(std::string_view function, std::string_view parameterText,
                 const std::vector<standin::Argument>& arguments, std::string_view response = {});
    // The same with a whole response document.
    Outcome CallWithDocument(std::string_view function, std::string_view parameterText,
                             const std::vector<standin::Argument>& arguments, std::string_view document);

    // Send("long[]", "xsd:int [ElementName] p", array) gives the XML for one input parameter, or the Error.
    std::string Send(std::string_view scriptType, std::string_view parameter, const standin::Value& value);
    // What one output parameter, which holds `before`, receives from the response; or the Error.
    standin::Value Receive(std::string_view scriptType, std::string_view parameter, std::string_view response,
                           const standin::Value& before = standin::kNull);

    standin::Runtime runtime;
    // The string variables of the proxy. It starts with the prefixes xsd, enc and tns ("urn:types").
    std::map<std::string, std::string> variables;
    soaplib::BindingStyle style = soaplib::BindingStyle::Rpc;
    bool omitsTypes = false;

private:
    int proxyCount_ = 0;
};

}  // namespace vq::test
