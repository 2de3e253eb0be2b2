#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "soaplib/proxy.h"
#include "tests/support/scripted_server.h"
#include "tests/support/soap_peers.h"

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

inline SOAPProxyPtr Through(const vq::test::HttpProxy& gate, const std::string& url) {
    const std::string gateUrl =
        "http://" + gate.user + ':' + gate.password + '@' + gate.host + ':' + std::to_string(gate.port);
    return InitSOAPProxyEx(url, gateUrl, kPatientTimeout, BindingStyle::Rpc, false);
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

// The failure strikes a kept connection, which is where an HTTP library is tempted to try again.
template <class Exception>
void ExpectFailureAndRecovery(const vq::test::Reply& reply, std::string_view message,
                              int timeout = kPatientTimeout) {
    SCOPED_TRACE(reply.bytes);
    const vq::test::ScriptedServer server{Answer("before"), reply, Answer("after")};
    const SOAPProxyPtr proxy = RpcProxy(server.Url(), timeout);
    EXPECT_EQ(Echo(*proxy), "before");
    EXPECT_TRUE(FailsWith<Exception>(message, [&] { Echo(*proxy); }));
    EXPECT_EQ(Echo(*proxy), "after");
    EXPECT_EQ(server.Requests().size(), 3U);
}

}  // namespace soaplib
