// A script that has loaded the module and knows a proxy class for an echo service.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "standins/runtime/runtime.h"

namespace vq::test {

class EchoScript {
public:
    // The proxy class, for a test to add to before the first Proxy().
    standin::ScriptClass& Class() { return class_; }

    standin::Object Proxy(const std::string& url) {
        standin::Value proxy;
        EXPECT_EQ(connection.Call("createinstance", {Ref(proxy), "EchoService"}), 0);
        proxy.As<standin::Object>().Set("endpoint", url);
        return proxy.As<standin::Object>();
    }

    standin::Runtime runtime;
    standin::Object connection = Connect();

private:
    standin::Object Connect() {
        runtime.LoadExtension("vqsoapclient.dll");
        return runtime.Create("soapconnection");
    }

    standin::ScriptClass& class_ =
        runtime.DefineProxy("echoservice")
            .Variable("endpoint", standin::kNull)
            .Variable("BindingStyle", "rpc")
            .Variable("xsd", "http://www.w3.org/2001/XMLSchema")
            .Function(
                "string echo(string text)",
                "echoString([in] xsd:string inputString) return xsd:string return@http://soapinterop.org/");
};

// The exception that calling `function` raises. Throws when it raises none.
inline standin::Object RaisedBy(const standin::Object& proxy, std::string_view function,
                                const std::vector<standin::Argument>& arguments) {
    try {
        const standin::Value result = proxy.Call(function, arguments);
        throw std::runtime_error("no exception, but the result " + result.Describe());
    } catch (const standin::RaisedException& raised) {
        EXPECT_EQ(raised.Thrown().ClassName(), "soapexception");
        return raised.Thrown();
    }
}

inline std::string FailureOf(const standin::Object& proxy, std::string_view function = "echo",
                             const std::vector<standin::Argument>& arguments = {"hello"}) {
    return RaisedBy(proxy, function, arguments).Get("text").Text();
}

}  // namespace vq::test
