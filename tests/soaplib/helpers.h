#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "soaplib/proxy.h"
#include "tests/support/scripted_server.h"

namespace soaplib {

inline constexpr int kPatientTimeout = 60;

// Whether the action throws that kind of exception, with the fragment in its message.
template <class Exception = SOAPException, class Action>
testing::AssertionResult FailsWith(std::string_view fragment, Action action) {
    try {
        action();
    } catch (const Exception& failure) {
        if (std::string_view(failure.what()).find(fragment) != std::string_view::npos)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << '"' << failure.what() << "\" lacks \"" << fragment << '"';
    } catch (const std::exception& failure) {
        return testing::AssertionFailure() << "another kind of exception: " << failure.what();
    }
    return testing::AssertionFailure() << "no exception";
}

inline SOAPProxyPtr RpcProxy(std::string_view url, int timeout = kPatientTimeout) {
    return InitSOAPProxy(url, timeout, BindingStyle::Rpc, false);
}

// Calls an operation with one parameter, and gives the text of the first one returned.
inline std::string Call(SOAPProxy& proxy, std::string_view operation, std::string_view text) {
    SOAPMethod method(operation, "http://soapinterop.org/");
    method.AddParameter("inputString").SetValue(text);
    return std::string(proxy.Execute(method).GetMethodElement().GetParameterAt(0).GetString());
}

inline std::string Echo(SOAPProxy& proxy, std::string_view text = "hello") {
    return Call(proxy, "echoString", text);
}

inline vq::test::Reply Answer(const std::string& text) {
    return vq::test::Reply::Soap("<r><return>" + text + "</return></r>");
}

}  // namespace soaplib
