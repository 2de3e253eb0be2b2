// Calls the operation echoString of a SOAP service, as a Velloq script would.
//
//     soap_echo URL TEXT [OPTIONS]
//
// OPTIONS is a text for soapconnection.setoptions, such as "timeout=10, soaplog='soap.log'".
#include <cstdio>

#include "standins/runtime/runtime.h"

namespace {

using namespace vq::standin;

std::string Echo(const char* url, const char* text, const char* options) {
    Runtime runtime;
    runtime.LoadExtension("vqsoapclient.dll");

    // What a proxy generator would make of the service's WSDL file.
    runtime.DefineProxy("echoservice")
        .Variable("BindingStyle", "rpc")
        .Variable("xsd", "http://www.w3.org/2001/XMLSchema")
        .Function("string echoString(string text)",
                  "echoString([in] xsd:string inputString) return xsd:string return@http://soapinterop.org/");

    const Object connection = runtime.Create("soapconnection");
    if (connection.Call("setoptions", {options}) != 0) throw ScriptError("The options were refused");
    Value proxy;
    if (connection.Call("createinstance", {Ref(proxy), "echoservice", url}) != 0)
        throw ScriptError("The proxy was not created");

    const Value answer = proxy.As<Object>().Call("echoString", {text});
    return answer.IsNull() ? "(null)" : answer.Text();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: soap_echo URL TEXT [OPTIONS]\n", stderr);
        return 2;
    }
    try {
        std::puts(Echo(argv[1], argv[2], argc == 4 ? argv[3] : "").c_str());
        return 0;
    } catch (const std::runtime_error& error) {  // a raised soapexception is one
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
