#include "soapclient/proxy_metadata.h"

#include <gtest/gtest.h>

#include "soapclient/host_identifiers.h"
#include "soapclient/reserved_words.h"
#include "soaplib/method.h"
#include "tests/support/native_function.h"

namespace vq::soap {
namespace {

using standin::kNull;

class ProxyMetadata : public testing::Test {
protected:
    HostObject ProxyWith(std::initializer_list<std::pair<const char*, standin::Value>> variables) {
        standin::ScriptClass& proxyClass = runtime_.DefineProxy("proxy" + std::to_string(++proxies_));
        for (const auto& [name, text] : variables) proxyClass.Variable(name, text);
        return runtime_.HandleOf(runtime_.Create(proxyClass.Name()));
    }

    standin::Runtime runtime_;
    HostSession& host_ = runtime_.Host();
    int proxies_ = 0;
};

TEST_F(ProxyMetadata, OptionsCountOnlyWhenSpeltExactly) {
    HostObject exact =
        ProxyWith({{"BindingStyle", "rpc"}, {"OmitSoapParameterType", "YES"}, {"vqws_ver", ".NET"}});
    EXPECT_EQ(GetBindingStyle(host_, exact), soaplib::BindingStyle::Rpc);
    EXPECT_TRUE(IsOmitSoapParameterType(host_, exact));
    EXPECT_TRUE(IsDotNetService(host_, exact));

    HostObject inexact =
        ProxyWith({{"BindingStyle", "Document"}, {"OmitSoapParameterType", "yes"}, {"vqws_ver", ".net"}});
    for (HostObject proxy : {inexact, ProxyWith({}), ProxyWith({{"BindingStyle", kNull}})}) {
        EXPECT_EQ(GetBindingStyle(host_, proxy), soaplib::BindingStyle::Unspecified);
        EXPECT_FALSE(IsOmitSoapParameterType(host_, proxy));
        EXPECT_FALSE(IsDotNetService(host_, proxy));
    }
}

TEST_F(ProxyMetadata, NamespacesAndBaseTypes) {
    HostObject proxy = ProxyWith({{"tns", "urn:shop"},
                                  {"vq__schematargetnamespace", kNull},
                                  {"vq__targetnamespace", "urn:wsdl"},
                                  {"__tns__code", "Code()base=xsd:string,"},
                                  {"__tns__open", "Open(a b,c d)base=xsd:string"}});
    EXPECT_EQ(GetNamespaceForPrefix(host_, proxy, u"TNS:x"), u"urn:shop");
    EXPECT_EQ(GetNamespaceForPrefix(host_, proxy, u"tns"), std::nullopt);
    EXPECT_EQ(GetSchemaTargetNamespace(host_, proxy), u"urn:wsdl");
    EXPECT_EQ(GetSchemaTargetNamespace(host_, ProxyWith({})), std::nullopt);

    EXPECT_EQ(GetTypeBase(host_, proxy, u"tns:Code"), u"xsd:string");
    EXPECT_EQ(GetTypeBase(host_, proxy, u"tns:Open"), u"");
    EXPECT_EQ(GetTypeBase(host_, proxy, u"tns:Missing"), u"");
}

TEST_F(ProxyMetadata, TypesAreStructuresUnlessTheProxyAsksForObjects) {
    runtime_.DefineStructure("tns__address", {});
    runtime_.DefineClass("order__order", {});
    HostObject plain = ProxyWith({});
    HostObject withObjects = ProxyWith({{"vq_usenvo", "YES"}});

    EXPECT_NE(CreateHostObjectForType(host_, plain, u"tns:Address"), nullptr);
    EXPECT_EQ(CreateHostObjectForType(host_, plain, u"Order"), nullptr);
    EXPECT_NE(CreateHostObjectForType(host_, withObjects, u"Order"), nullptr);
}

TEST(ReservedWords, OnlyAWholeWordGetsThePrefix) {
    const std::pair<const char16_t*, const char16_t*> names[] = {
        {u"ALIAS", u"ws_alias"},           {u"_Debug", u"ws__debug"},
        {u"ResultSets", u"ws_resultsets"}, {u"vellobject", u"ws_vellobject"},
        {u"writemode", u"ws_writemode"},   {u"ws_alias", u"ws_alias"},
        {u"EndPoint", u"endpoint"},        {u"", u""},
    };
    for (const auto& [name, field] : names) EXPECT_EQ(VQCheckReservedWords::CheckName(name), field);
}

TEST_F(ProxyMetadata, GeneratedClassesCarryTheProxysPrefix) {
    runtime_.DefineStructure("ws_datetime", {});
    HostObject proxy = ProxyWith({{"vq_prefix", "Date"}, {"dateorder", "Shop Order of the day"}});

    EXPECT_EQ(TypeNameToHostIdentifier(host_, proxy, u"Shop.Orders.Item&[]"), u"dateitem");
    EXPECT_NE(CreateHostObjectForName(host_, proxy, u"Time"), nullptr);
    EXPECT_EQ(FindHostClassForName(host_, proxy, u"Line"), nullptr);

    std::u16string tail;
    EXPECT_TRUE(GetProxyVariableTail(host_, proxy, u"dateorder", tail));
    EXPECT_FALSE(GetProxyVariableTail(host_, proxy, u"vq_prefix", tail));
    EXPECT_EQ(tail, u" Orde");
}

TEST_F(ProxyMetadata, AClassDerivesFromItsAncestorsButNotFromItself) {
    runtime_.DefineClass("animal", {});
    runtime_.DefineClass("cat", {}, "animal");
    std::u16string ownClass;
    const auto derives = [&](const standin::Value& value, const char16_t* from) {
        bool answer = false;
        test::NativeFunction(runtime_, "any f(any value)", [&](HostSession& session, HostCallInfo& call) {
            answer = IsDerivedFromClass(session, *call.arguments->At(0), from, ownClass);
        })({value});
        return answer;
    };

    EXPECT_FALSE(derives(runtime_.Create("cat"), u"cat"));
    EXPECT_EQ(ownClass, u"cat");
    EXPECT_TRUE(derives(runtime_.Create("cat"), u"Animal"));
    EXPECT_TRUE(derives(runtime_.Create("cat"), u"vellobject"));
    EXPECT_FALSE(derives(runtime_.Create("animal"), u"cat"));
    EXPECT_FALSE(derives(5, u"vellobject"));
}

}  // namespace
}  // namespace vq::soap
