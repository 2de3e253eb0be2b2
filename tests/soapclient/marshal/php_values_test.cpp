// Values of every kind, from a script through the built module to PHP's SoapServer and back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "standins/runtime/runtime.h"
#include "tests/support/soap_peers.h"

namespace vq::soap {
namespace {

using namespace standin;

// The parameter is the binding style: rpc is encoded, and document is literal.
class PhpValues : public testing::TestWithParam<std::string> {
protected:
    PhpValues() {
        runtime_.LoadExtension("vqsoapclient.dll");
        DefineStructures();
        DefineFunctions(DefineProxy());
        runtime_.Create("soapconnection").Call("createinstance", {Ref(proxy_), "values"});
    }

    static bool IsRpc() { return GetParam() == "rpc"; }

    Value Call(std::string_view function, const std::vector<Argument>& arguments) {
        return proxy_.As<Object>().Call(function, arguments);
    }

    // Every number at one end of its range.
    Object Numbers(bool highest) {
        const auto limit = [highest]<class T>(T) -> Value {
            return highest ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
        };
        return runtime_.Create("tns__numbers",
                               {{"ws_byte", highest ? 127 : -128},
                                {"short", limit(std::int16_t{})},
                                {"ws_int", limit(std::int32_t{})},
                                {"ws_long", limit(std::int64_t{})},
                                {"unsignedbyte", limit(std::uint8_t{})},
                                {"unsignedshort", limit(std::uint16_t{})},
                                {"ws_unsignedint", limit(std::uint32_t{})},
                                {"float", limit(float{})},
                                {"ws_double", limit(double{})},
                                {"ws_decimal", Decimal{(highest ? "" : "-") + std::string(30, '9')}},
                                {"ws_boolean", highest}});
    }

    Value Line(const Value& type, int count) {
        return runtime_.Create("tns__line", {{"ws_type", type}, {"count", count}});
    }

    Value Order(const Value& first, std::vector<Value> lines, std::vector<Value> tags, const Value& next) {
        return runtime_.Create("tns__order", {{"ws_first", first},
                                              {"lines", Array("tns__line", std::move(lines))},
                                              {"tags", Array("string", std::move(tags))},
                                              {"ws_next", next}});
    }

    Value NestedOrder() {
        const Value inner = Order(kNull, {Line("c", 4)}, {}, kNull);
        return Order(Line("<\u00E9&>", 1), {Line("a", 2), Line(kNull, 3)}, {"x", kNull, ""}, inner);
    }

    Runtime runtime_;

private:
    void DefineStructures() {
        runtime_.DefineStructure(
            "tns__numbers", {"integer ws_byte", "integer short", "long ws_int", "longlong ws_long",
                             "byte unsignedbyte", "uint unsignedshort", "ulong ws_unsignedint", "real float",
                             "double ws_double", "decimal ws_decimal", "boolean ws_boolean"});
        runtime_.DefineStructure("tns__stamp",
                                 {"date day", "time opens", "datetime moment", "blob seal", "blob digest"});
        runtime_.DefineStructure("tns__line", {"string ws_type", "long count"});
        runtime_.DefineStructure(
            "tns__order", {"tns__line ws_first", "tns__line lines[]", "string tags[]", "tns__order ws_next"});
    }

    ScriptClass& DefineProxy() {
        return runtime_.DefineProxy("values")
            .Variable("endpoint", test::ServiceUrl("values.php?style=" + GetParam()))
            .Variable("BindingStyle", GetParam())
            .Variable("OmitSoapParameterType", IsRpc() ? "NO" : "YES")
            .Variable("xsd", "http://www.w3.org/2001/XMLSchema")
            .Variable("tns", "urn:values")
            .Variable("__tns__numbers",
                      "Numbers(xsd:byte byte, xsd:short short, xsd:int int, xsd:long long, "
                      "xsd:unsignedByte unsignedByte, xsd:unsignedShort unsignedShort, "
                      "xsd:unsignedInt unsignedInt, xsd:float float, xsd:double double, "
                      "xsd:decimal decimal, xsd:boolean boolean)@tns")
            .Variable("__tns__stamp",
                      "Stamp(xsd:date day, xsd:time opens, xsd:dateTime moment, xsd:base64Binary seal, "
                      "xsd:hexBinary digest)@tns")
            .Variable("__tns__line", "Line(xsd:string Type, xsd:int Count)@tns")
            .Variable("__tns__order", IsRpc() ? "Order(tns:Line First, tns:Line [SoapElementName] Lines, "
                                                "xsd:string [SoapElementName] Tags, tns:Order Next)@tns"
                                              : "Order(tns:Line First, tns:Line [XMLElementName] Lines, "
                                                "xsd:string [ElementName=tns:tag] Tags, tns:Order Next)@tns");
    }

    static void DefineFunctions(ScriptClass& proxy) {
        const std::string ints = IsRpc() ? "xsd:int [SoapElementName]" : "xsd:int [XMLElementName]";
        proxy
            .Function("tns__numbers echoNumbers(tns__numbers value)",
                      "echoNumbers([in] tns:Numbers value) return tns:Numbers result@urn:values@")
            .Function("tns__stamp reverseStamp(tns__stamp value)",
                      "reverseStamp([in] tns:Stamp value) return tns:Stamp result@urn:values@")
            .Function("tns__order echoOrder(tns__order value)",
                      "echoOrder([in] tns:Order value) return tns:Order result@urn:values@")
            .Function("string describeOrder(tns__order value)",
                      "describeOrder([in] tns:Order value) return xsd:string result@urn:values@")
            .Function("long tally(long values[], ref long total, ref long doubled[])",
                      "tally([in] " + ints + " values, [in, out] xsd:int total, [out] " + ints +
                          " doubled) return xsd:int result@urn:values@");
    }

    Value proxy_;
};

TEST_P(PhpValues, NumbersAtTheirLimits) {
    for (const bool highest : {false, true})
        EXPECT_EQ(Call("echoNumbers", {Numbers(highest)}), Value(Numbers(highest)));
}

TEST_P(PhpValues, NumbersThatAreNone) {
    const Object sent = Numbers(true);
    sent.Set("ws_double", std::nan(""));
    sent.Set("float", -std::numeric_limits<float>::infinity());
    sent.Set("ws_int", kNull);
    const Object received = Call("echoNumbers", {sent}).As<Object>();
    EXPECT_TRUE(std::isnan(received.Get("ws_double").As<double>()));
    EXPECT_EQ(received.Get("float"), sent.Get("float"));
    EXPECT_EQ(received.Get("ws_int"), kNull);
    EXPECT_EQ(Call("echoNumbers", {kNull}), kNull);
}

TEST_P(PhpValues, DatesAndBytes) {
    const auto stamp = [this](const std::string& bytes) -> Value {
        return runtime_.Create("tns__stamp", {{"day", Date{987, 6, 5}},
                                              {"opens", Time{0, 15, 0.5}},
                                              {"moment", DateTime{{2024, 3, 1}, {0, 30, 59.125}}},
                                              {"seal", Blob{bytes}},
                                              {"digest", Blob{bytes}}});
    };
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    EXPECT_EQ(Call("reverseStamp", {stamp(everyByte)}), stamp({everyByte.rbegin(), everyByte.rend()}));
}

TEST_P(PhpValues, NestedStructuresAndTheirArrays) {
    EXPECT_EQ(Call("echoOrder", {NestedOrder()}), NestedOrder());

    const std::string tags = IsRpc() ? R"(["x",null,""])" : R"({"tag":["x",null,""]})";
    const std::string noTags = IsRpc() ? "[]" : "{}";
    EXPECT_EQ(Call("describeOrder", {NestedOrder()}).Text(),
              "{\"First\":{\"Type\":\"<\u00E9&>\",\"Count\":1},"
              R"("Lines":[{"Type":"a","Count":2},{"Type":null,"Count":3}],"Tags":)" +
                  tags + R"(,"Next":{"First":null,"Lines":[{"Type":"c","Count":4}],"Tags":)" + noTags +
                  R"(,"Next":null}})");
}

TEST_P(PhpValues, ArraysAndInOutParameters) {
    Value total = 100;
    Value doubled = Array("long", {9, 9, 9, 9, 9});
    EXPECT_EQ(Call("tally", {Array("long", {kNull, 1, 20}), Ref(total), Ref(doubled)}), Value(3));
    EXPECT_EQ(total, Value(121));
    EXPECT_EQ(doubled, Array("long", {kNull, 2, 40}));
}

INSTANTIATE_TEST_SUITE_P(, PhpValues, testing::Values("rpc", "document"),
                         [](const auto& style) { return style.param; });

}  // namespace
}  // namespace vq::soap
