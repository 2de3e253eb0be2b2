#include <cstdio>

#include "platform/library.h"
#include "tests/soapclient/echo_script.h"
#include "tests/support/environment.h"

namespace vq::test {
namespace {

using standin::kNull;
using standin::Object;
using standin::Value;

TEST(Exports, NameTheVersionTheClassesAndNothingElse) {
    const platform::Library module("vqsoapclient.dll");
    ASSERT_TRUE(module);
    EXPECT_EQ(module.Find<GetVersionFunction>("VQX_GetVersion")(), 68096U);
    const std::u16string_view description = module.Find<GetDescriptionFunction>("VQX_GetDescription")();
    EXPECT_TRUE(description.starts_with(u"class soapexception from runtimeerror\n"));
    EXPECT_TRUE(description.ends_with(u"(boolean cache)\nend class\n"));

    auto* create = module.Find<CreateNonVisualObjectFunction>("VQX_CreateNonVisualObject");
    IVQX_NonVisualObject* created = nullptr;
    EXPECT_EQ(create(nullptr, nullptr, u"soapvqcookie", &created), HostResult::Ok);
    IVQX_NonVisualObject* const cookie = created;
    ASSERT_NE(cookie, nullptr);
    EXPECT_EQ(create(nullptr, nullptr, u"SoapConnection", &created), HostResult::Ok);
    EXPECT_EQ(created, cookie);
    cookie->DeletingDestructor();
}

TEST(Exports, UnloadingTheModuleClosesTheLog) {
    const ScratchFolder folder;
    EXPECT_EQ(EchoScript().connection.Call("SetSoapLogFile", {folder.PathOf("soap.log")}), 0);
    EXPECT_EQ(platform::FindLoadedModule("vqsoapclient.dll"), nullptr);
    // Windows refuses to remove a file that is still open.
    EXPECT_EQ(std::remove(folder.PathOf("soap.log").c_str()), 0);
}

TEST(SoapConnectionClass, CreatesProxyClassesOnly) {
    EchoScript script;
    Value proxy = script.connection;
    for (const Value& name : {Value("nosuchproxy"), Value("soapexception"), Value(""), kNull}) {
        EXPECT_EQ(script.connection.Call("createinstance", {Ref(proxy), name}), 100) << name;
        EXPECT_EQ(proxy, script.connection);
    }
    EXPECT_EQ(script.connection.Call("createinstance", {Ref(proxy), "ECHOservice", kNull}), 0);
    EXPECT_EQ(proxy.As<Object>().ClassName(), "echoservice");

    EXPECT_EQ(script.connection.Call("generateproxy", {"a.wsdl", "a"}), kNull);
    EXPECT_EQ(script.connection.CallById(12, {true}), kNull);
}

TEST(SoapExceptionClass, FindsThePartsOfItsDetails) {
    EchoScript script;
    const Object exception = script.runtime.Create("soapexception");
    const auto parts = [&] {
        return exception.Call("getFaultCode").Text() + "|" + exception.Call("getFaultString").Text() + "|" +
               exception.Call("getDetailMessage").Text();
    };
    EXPECT_EQ(parts(), "||");

    exception.Call("SetDetails", {"plain"});
    EXPECT_EQ(exception.CallById(3, {kNull}), kNull);
    EXPECT_EQ(parts(), "plain|plain|plain");

    EXPECT_EQ(exception.CallById(3, {"x</vqsp_fdetailmessage><vqsp_fcode>C</vqsp_fcode><vqsp_fstring></"
                                     "vqsp_fstring><vqsp_fdetailmessage>D."}),
              0);
    EXPECT_EQ(parts(), "C||D.");
}

}  // namespace
}  // namespace vq::test
