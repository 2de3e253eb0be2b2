#include <gtest/gtest.h>

#include "soapclient/connection_options.h"
#include "soapclient/connection_setters.h"
#include "soapclient/service_urls.h"
#include "soapclient/text_conversion.h"
#include "tests/support/native_function.h"

namespace vq::soap {
namespace {

using enum ResultCode;
using standin::kNull;

std::string ProxyAddress(const ConnectionSettings& s) {
    return WideToUtf8String(s.proxyScheme + u"|" + s.proxyHost + u"|" + s.proxyPort + u"|" + s.proxyPath);
}

TEST(OptionTexts, PairsTakeEffectUpToTheFirstError) {
    const struct {
        const char16_t* text;
        ResultCode result;
        ConnectionSettings settings;
    } cases[] = {
        {u"", Success, {}},
        {u" \t\r\n", Success, {}},
        {u"USERID = 'a,\"B\" ' ,password=\"it's\"", Success, {.userId = u"a,\"B\" ", .password = u"it's"}},
        {u"timeout=2147483647,connectioncache=TRUE",
         Success,
         {.timeout = 2147483647, .connectionCache = true}},
        {u"connectioncache=true,connectioncache=False", Success, {}},
        {u"authenticationmode='x',domain='d',certificatefile='c'",
         Success,
         {.authenticationMode = u"x", .domain = u"d", .certificateFile = u"c"}},
        {u"usewindowsauthentication=Yes", Success, {.useWindowsAuthentication = true}},
        {u"usewindowsauthentication='TRUE'", Success, {.useWindowsAuthentication = true}},
        {u"usewindowsauthentication=yes,usewindowsauthentication=''", Success, {}},
        {u"userid='x', timeout=30, ", Success, {.userId = u"x", .timeout = 30}},
        {u"userid='x', timeout=30,", BadArgument, {.userId = u"x"}},
        {u"timeout=5,timeout=2147483648", BadArgument, {.timeout = 5}},
    };
    for (const auto& [text, result, expected] : cases) {
        ConnectionSettings settings;
        EXPECT_EQ(ParseConnectionOptions(settings, text), result) << WideToUtf8String(text);
        EXPECT_TRUE(settings == expected) << WideToUtf8String(text);
    }
}

TEST(OptionTexts, ABadPairSetsNothing) {
    for (const char16_t* text :
         {u"user_id='x'", u"address='x'", u"userid", u"userid=", u"userid= ", u"='x'", u"userid:'x'",
          u"userid='x", u"userid='x\"", u"userid=x", u"userid='x' domain='y'", u"timeout='30'",
          u"timeout=30s", u"timeout=-1", u"connectioncache='true'", u"connectioncache=yes",
          u"connectioncache=true1", u"usewindowsauthentication=1", u","}) {
        ConnectionSettings settings;
        EXPECT_EQ(ParseConnectionOptions(settings, text), BadArgument) << WideToUtf8String(text);
        EXPECT_TRUE(settings == ConnectionSettings()) << WideToUtf8String(text);
    }
}

class Setters : public testing::Test {
protected:
    ResultCode Call(ConnectionSetter* setter, const std::vector<standin::Argument>& arguments) {
        std::string parameters;
        for (std::size_t i = 0; i < arguments.size(); ++i) parameters += i == 0 ? "any a" : ", any a";
        ResultCode result{};
        test::NativeFunction(runtime_, "any f(" + parameters + ")",
                             [&](HostSession& session, HostCallInfo& call) {
                                 result = setter(settings_, MethodCall(session, call));
                             })(arguments);
        return result;
    }

    standin::Runtime runtime_;
    ConnectionSettings settings_;
};

TEST_F(Setters, TheTwoReadersOfAProxyAddress) {
    const struct {
        std::string address;
        const char* asArgument;  // scheme|host|port|path
        const char* asOption;
        ResultCode result = Success;
    } cases[] = {
        {"proxy", "http|proxy|80|", "http|proxy|80|"},
        {"proxy/p", "http|proxy|80|p", "http|proxy|80|p"},
        {"proxy:3128", "http|proxy|3128|", "http|proxy|3128|"},
        {"ftp://proxy", "ftp|proxy|21|", "ftp|proxy|21|"},
        {"https://proxy:8443/p/q", "https|proxy|8443|p/q", "https|proxy|8443|p/q"},
        {"https//proxy/x", "https|proxy|443|x", "http|https|80|/proxy/x"},
        {"proxy/a:b", "http|proxy|80|a:b", "http|proxy/a|b|"},
        {"socks://proxy", "http|old|80|path", "http||80|", BadArgument},
        {"HTTP://proxy", "http|old|80|path", "http||80|", BadArgument},
        {"://proxy", "http|old|80|path", "http||80|", BadArgument},
    };
    const ConnectionSettings before{
        .proxyScheme = u"ftp", .proxyHost = u"old", .proxyPort = u"1", .proxyPath = u"path"};
    for (const auto& [address, asArgument, asOption, result] : cases) {
        settings_ = before;
        EXPECT_EQ(Call(SetProxyServerByAddress, {address, "u", "p"}), result) << address;
        EXPECT_EQ(ProxyAddress(settings_), asArgument);
        EXPECT_EQ(settings_.proxyUserId, result == Success ? u"u" : u"");

        settings_ = before;
        EXPECT_EQ(Call(SetProxyServerOptions, {"address='" + address + "'"}), result) << address;
        EXPECT_EQ(ProxyAddress(settings_), asOption);
    }

    EXPECT_EQ(Call(SetProxyServerByHost, {"https://proxy:3128/x", -1, "u", "p"}), Success);
    EXPECT_EQ(ProxyAddress(settings_), "https|proxy|-1|x");
}

TEST_F(Setters, EachSetsItsOwnFields) {
    const struct {
        ConnectionSetter* setter;
        std::vector<standin::Argument> arguments;
        ConnectionSettings settings;
    } cases[] = {
        {SetTimeout, {0}, {}},
        {SetTimeout, {30}, {.timeout = 30}},
        {UseConnectionCache, {true}, {.connectionCache = true}},
        {SetBasicAuthentication,
         {"d", "u", "p"},
         {.userId = u"u", .password = u"p", .authenticationMode = u"BASIC", .domain = u"d"}},
        {SetDigestAuthentication, {"", "u", ""}, {.userId = u"u", .authenticationMode = u"Digest"}},
        {SetProxyServerOptions, {"userid='u',password='p'"}, {.proxyUserId = u"u", .proxyPassword = u"p"}},
        {UseWindowsAuthentication, {true}, {.useWindowsAuthentication = true}},
        {SetCertificateFile, {"c"}, {.certificateFile = u"c"}},
        {SetSpareFlag1, {true}, {.spareFlag1 = true}},
        {SetSpareFlag2, {true}, {.spareFlag2 = true}},
        {SetSpareSwitch, {false}, {.spareSwitch = false}},
        {SetSpareCount, {1}, {.spareCount = 1}},
        {SetSpareLimit, {-1}, {.spareLimit = -1}},
        {SetSpareMarker, {}, {.spareMarker = true}},
    };
    for (const auto& row : cases) {
        settings_ = {};
        EXPECT_EQ(Call(row.setter, row.arguments), Success) << "row " << &row - cases;
        EXPECT_TRUE(settings_ == row.settings) << "row " << &row - cases;
    }
}

TEST_F(Setters, BadArgumentsChangeNothing) {
    const std::pair<ConnectionSetter*, std::vector<standin::Argument>> calls[] = {
        {SetTimeout, {-1}},
        {SetTimeout, {1, 2}},
        {UseConnectionCache, {}},
        {SetBasicAuthentication, {"d", "u", kNull}},
        {SetBasicAuthentication, {"u", "p"}},
        {SetProxyServerByHost, {"h", 1, kNull, "p"}},
        {SetProxyServerByAddress, {"h"}},
        {RemoveAuthentication, {1}},
        {SetOptions, {kNull}},
        {SetProxyServerOptions, {}},
        {SetSoapLogFile, {kNull}},
        {SetSpareCount, {0}},
        {SetSpareLimit, {-2}},
    };
    const ConnectionSettings before{.userId = u"kept", .timeout = 9};
    for (const auto& call : calls) {
        settings_ = before;
        EXPECT_EQ(Call(call.first, call.second), BadArgument) << "row " << &call - calls;
        EXPECT_TRUE(settings_ == before) << "row " << &call - calls;
    }
}

TEST_F(Setters, RemovingTheAuthenticationLeavesThatOfTheHttpProxy) {
    settings_ = {.proxyUserId = u"gate", .useWindowsAuthentication = true};
    Call(SetBasicAuthentication, {"d", "u", "p"});
    EXPECT_EQ(Call(RemoveAuthentication, {}), Success);
    EXPECT_TRUE(settings_ == ConnectionSettings{.proxyUserId = u"gate"});
}

TEST_F(Setters, TheSpareListAndTheFirstOfTwoArguments) {
    for (const standin::Value& entry : {standin::Value("a"), kNull, standin::Value("b")})
        Call(AppendToSpareList, {entry});
    EXPECT_EQ(settings_.spareList, u"a;b");
    Call(ClearSpareList, {});
    EXPECT_EQ(settings_.spareList, u"");

    const auto body = [](HostSession& session, HostCallInfo& call) {
        ReturnFirstOfTwoArguments({session, call});
    };
    EXPECT_EQ(test::NativeFunction(runtime_, "any f(any a, any b)", body)({"first", 2}), "first");
    EXPECT_EQ(test::NativeFunction(runtime_, "any f(any a)", body)({"only"}), kNull);
}

TEST(ServiceUrls, CredentialsGoBeforeTheHostAndCannotChangeIt) {
    using enum ExistingCredentials;
    const struct {
        const char* url;
        ConnectionSettings settings;
        ExistingCredentials existing;
        const char* expected;
    } cases[] = {
        {"http://h/s", {.password = u"p"}, Replace, "http://h/s"},
        {"http://h/s", {.userId = u"u"}, Keep, "http://u@h/s"},
        {"http://h/s",
         {.userId = u"a@evil/", .password = u":#%\u00E9"},
         Keep,
         "http://a%40evil%2F:%3A%23%25%C3%A9@h/s"},
        {"http://old:p@ss@h/s", {.userId = u"u", .password = u"p"}, Replace, "http://u:p@h/s"},
        {"http://old@h/s", {.userId = u"u"}, Keep, "http://old@h/s"},
        {"http://h/a@b", {.userId = u"u"}, Replace, "http://u@h/a@b"},
        {"http://h?a@b", {.userId = u"u"}, Keep, "http://u@h?a@b"},
        {"h/s", {.userId = u"u"}, Replace, "h/s"},
    };
    for (const auto& [url, settings, existing, expected] : cases)
        EXPECT_EQ(AddCredentialsToUrl(url, settings, existing), expected);
}

TEST(ServiceUrls, TheHttpProxyTakesDefaultsForBlankParts) {
    EXPECT_EQ(BuildHttpProxyUrl({.proxyHost = u"  ", .proxyPort = u"3128"}), std::nullopt);
    EXPECT_EQ(
        BuildHttpProxyUrl({.proxyUserId = u" ", .proxyPassword = u"p", .proxyHost = u"h", .proxyPath = u" "}),
        "http://h:80");
    EXPECT_EQ(BuildHttpProxyUrl({.proxyUserId = u"u",
                                 .proxyPassword = u"p@",
                                 .proxyScheme = u"https",
                                 .proxyHost = u"h",
                                 .proxyPort = u"1",
                                 .proxyPath = u"x"}),
              "https://u:p%40@h:1/x");
}

}  // namespace
}  // namespace vq::soap
