#include <gtest/gtest.h>

#include <set>

#include "tests/support/offline_service.h"

namespace vq::soap {
namespace {

using namespace standin;
using test::Error;

class Structures : public testing::Test, protected test::OfflineService {
protected:
    Structures() {
        variables["__tns__span"] = "Span(xsd:string Name, xsd:int End)@tns";
        runtime.DefineStructure("tns__span", {"string name", "long ws_end"});
        variables["__tns__trip"] =
            "Trip(tns:Span main, xsd:int [] stop, tns:Span [] leg, xsd:int [ElementName=n] fare)@tns";
        runtime.DefineStructure("tns__trip",
                                {"tns__span main", "long stop[]", "tns__span leg[]", "long fare[]"});
    }

    Value Span(const Value& name, const Value& end) {
        return runtime.Create("tns__span", {{"name", name}, {"ws_end", end}});
    }
    static Value Spans(std::vector<Value> items) { return Array("tns__span", std::move(items)); }

    Value Trip(const Value& main, const Value& stops, const Value& legs, const Value& fares) {
        return runtime.Create("tns__trip", {{"main", main}, {"stop", stops}, {"leg", legs}, {"fare", fares}});
    }
};

TEST_F(Structures, MembersKeepTheirXmlNames) {
    const std::string xml =
        R"(<p xsi:type="ns2:Span"><ns2:Name xsi:type="xsd:string">a</ns2:Name><ns2:End xsi:nil="true"/></p>)";
    EXPECT_EQ(Send("tns__span", "tns:Span p", Span("a", kNull)), xml);
    EXPECT_EQ(Receive("tns__span", "tns:Span p", xml), Span("a", kNull));
    EXPECT_EQ(Send("tns__span", "tns:Span p", kNull), R"(<p xsi:nil="true"/>)");
}

TEST_F(Structures, AnExistingObjectIsFilledInPlace) {
    const Value target = Span("old", 1);
    Receive("tns__span", "tns:Span p", "<p><End>2</End></p>", target);
    EXPECT_EQ(target, Span(kNull, 2));
}

TEST_F(Structures, NestAndHoldArrays) {
    omitsTypes = true;
    style = soaplib::BindingStyle::Document;
    variables["__tns__span"] += "#NO_QUALIFIED";
    const Value trip =
        Trip(Span("a", 1), Array("long", {kNull, 2}), Spans({Span("b", 3)}), Array("long", {4}));
    // Siblings of a simple type follow the element around them; all else follows the structure's type.
    const std::string xml =
        R"(<ns1:p><ns2:main><Name>a</Name><End>1</End></ns2:main><ns1:stop xsi:nil="true"/><ns1:stop>2</ns1:stop>)"
        "<ns2:leg><Name>b</Name><End>3</End></ns2:leg><ns2:fare><ns1:n>4</ns1:n></ns2:fare></ns1:p>";
    EXPECT_EQ(Send("tns__trip", "tns:Trip p", trip), xml);
    EXPECT_EQ(Receive("tns__trip", "tns:Trip p", xml), trip);

    variables["__tns__trip"] += "#NO_QUALIFIED";
    EXPECT_EQ(Send("tns__trip", "tns:Trip p", Trip(kNull, Array("long", {2}), kNull, Array("long", {4}))),
              R"(<ns1:p><main xsi:nil="true"/><stop>2</stop><fare><n>4</n></fare></ns1:p>)");
}

TEST_F(Structures, TravelInEveryArrayStyle) {
    const std::string members = R"(<ns2:Name xsi:nil="true"/><ns2:End xsi:type="xsd:int">1</ns2:End>)";
    const struct {
        std::string parameter;
        std::string xml;
    } styles[] = {
        {"tns:Span [SoapElementName=e] p",
         R"(<p xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="ns2:Span[2]"><e xsi:nil="true"/><e>)" + members +
             "</e></p>"},
        {"tns:Span [XMLElementName] p", R"(<p xsi:nil="true"/><p xsi:type="ns2:Span">)" + members + "</p>"},
        {"tns:Span [ElementName=tns:e] p",
         R"(<p><ns2:e xsi:nil="true"/><ns2:e xsi:type="ns2:Span">)" + members + "</ns2:e></p>"},
    };
    const Value received = Spans({Span(kNull, kNull), Span(kNull, 1)});
    const Value longer = Spans({Span("a", 1), Span("b", 2), Span("c", 3)});
    const Value bounded = Array::Bounded("tns__span", {kNull});
    for (const auto& [parameter, xml] : styles) {
        SCOPED_TRACE(parameter);
        EXPECT_EQ(Send("tns__span[]", parameter, Spans({kNull, Span(kNull, 1)})), xml);
        EXPECT_EQ(Receive("tns__span[]", parameter, xml, longer), received);
        EXPECT_EQ(Receive("tns__span[]", parameter, xml, kNull), received);
        EXPECT_EQ(Receive("any", parameter, xml), received);
        EXPECT_EQ(Send("tns__span[1]", parameter, bounded),
                  Error("SoapCLient Error: Can't support Bounded array"));
        EXPECT_EQ(Receive("tns__span[1]", parameter, xml, bounded),
                  Error("SoapClient Error: Can't support Bounded array"));
    }
}

TEST_F(Structures, AMemberThatDoesNotConvertBecomesNull) {
    EXPECT_EQ(Receive("tns__trip", "tns:Trip p",
                      "<p><main><Name>a</Name><End>x</End></main><stop>1</stop><stop>x</stop><fare><n>4</n></"
                      "fare></p>"),
              Trip(Span("a", kNull), kNull, kNull, Array("long", {4})));
}

TEST_F(Structures, AMemberThatTheClassLacksCanBeReadButNotWritten) {
    variables["__tns__span"] = "Span(xsd:int extra, xsd:string Name, xsd:int End)@tns";
    EXPECT_EQ(Receive("tns__span", "tns:Span p", "<p><extra>7</extra><End>1</End></p>"), Span(kNull, 1));
    EXPECT_EQ(Send("tns__span", "tns:Span p", Span("a", 1)), Error("Can't map the XML data type: xsd:int"));
}

TEST_F(Structures, NeedTheirMetadataAndTheirClass) {
    EXPECT_EQ(Send("tns__span", "tns:Unknown p", Span("a", 1)), Error("other"));
    EXPECT_EQ(Receive("any", "tns:Unknown [] p", "<p/>"), Error("Can't map the XML data type: tns:Unknown"));
    variables["vq_usenvo"] = "YES";
    EXPECT_EQ(Receive("tns__span", "tns:Span p", "<p/>"), Error("Can't map the XML data type: tns:Span"));
}

TEST_F(Structures, ObjectsMayBeLinkedButNotInACircle) {
    omitsTypes = true;
    variables["vq_usenvo"] = "YES";
    variables["__tns__node"] = "Node(tns:Node next, tns:Node [] child)@tns#NO_QUALIFIED";
    runtime.DefineClass("tns__node", {"tns__node ws_next", "tns__node child[]"});
    const Object node = Receive("tns__node", "tns:Node p", "<p><next/></p>").As<Object>();
    EXPECT_EQ(Send("tns__node", "tns:Node p", node), R"(<p><next><next xsi:nil="true"/></next></p>)");

    const std::string refusal =
        Error("SoapClient Error: A structure refers to itself or is nested too deeply");
    node.Set("child", Array("tns__node", {node, node}));
    EXPECT_EQ(Send("tns__node", "tns:Node p", node), refusal);
    node.Set("ws_next", node);
    EXPECT_EQ(Send("tns__node", "tns:Node p", node), refusal);
}

// The stand-in ends the program if one of these calls leaks what it borrowed or uses what it did not get.
TEST_F(Structures, EveryFailedAllocationOfTheRuntimeFailsTheCall) {
    variables["__tns__all"] =
        "All(xsd:string s, xsd:token k, xsd:decimal m, xsd:date d, xsd:time t, xsd:dateTime w, xsd:hexBinary "
        "b, xsd:int [] n, xsd:string [SoapElementName] e, xsd:date [ElementName] i)@tns";
    runtime.DefineStructure("tns__all", {"string s", "string k", "decimal m", "date d", "time t",
                                         "datetime w", "blob b", "long n[]", "string e[]", "date i[]"});
    const Value sent = Array(
        "tns__all",
        {runtime.Create("tns__all"), runtime.Create("tns__all", {{"s", "a"},
                                                                 {"k", " b "},
                                                                 {"m", Decimal{"1.5"}},
                                                                 {"d", Date{2005, 3, 7}},
                                                                 {"t", Time{1, 2, 3}},
                                                                 {"w", DateTime{{2005, 3, 7}, {1, 2, 3}}},
                                                                 {"b", Blob{"c"}},
                                                                 {"n", Array("long", {1, kNull})},
                                                                 {"e", Array("string", {"x", kNull})},
                                                                 {"i", Array("date", {Date{2005, 3, 7}})}})});
    const char* const response =
        "<r><s/><k/><m>1</m><d>2005-03-07</d><t>1:2:3</t><w>2005-03-07T1:2:3</w><b/><n>1</n>"
        "<e SOAP-ENC:arrayType='xsd:string[3]'><i>x</i><i xsi:nil='true'/></e><i><x>2005-03-07</x></i></r>";

    std::set<std::string> messages;
    // The first allocation attaches the marshaler, before the call begins.
    for (std::size_t skipped = 1;; ++skipped) {
        runtime.FailAllocation(skipped);
        const Outcome outcome =
            Call("tns__all[] f(tns__all p[])", "([in] tns:All [] p) return tns:All [] r", {sent}, response);
        ASSERT_EQ(outcome.failed, runtime.AllocationFailed()) << skipped;
        if (!outcome.failed) {
            // The whole road was taken: the arrays of each style were read.
            const Object all = outcome.result.As<Array>().Items().at(0).As<Object>();
            EXPECT_EQ(all.Get("e"), Array("string", {"x", kNull, ""}));
            EXPECT_EQ(all.Get("i"), Array("date", {Date{2005, 3, 7}}));
            break;
        }
        messages.insert(outcome.result.Text());
    }
    EXPECT_EQ(messages, std::set({Error("Out of memory"), Error("Can't convert UTF8 to UCS"),
                                  Error("Internal Error with Velloq SoapClient")}));
}

}  // namespace
}  // namespace vq::soap
