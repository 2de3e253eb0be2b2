#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/offline_service.h"

namespace vq::soap {
namespace {

using namespace standin;
using test::Error;

constexpr const char* kStyles[] = {"[SoapElementName]", "[XMLElementName]", "[ElementName]"};

Value Longs(std::vector<Value> items) {
    return Array("long", std::move(items));
}

Value Strings(std::vector<Value> items) {
    return Array("string", std::move(items));
}

class Arrays : public testing::Test, protected test::OfflineService {
protected:
    Value ReadEncoded(const std::string& attributes, const std::string& items) {
        return Receive("string[]", "xsd:string [SoapElementName] p",
                       "<p " + attributes + ">" + items + "</p>");
    }

    static std::string Sized(const std::string& size) {
        return "SOAP-ENC:arrayType='xsd:string" + size + "' ";
    }
    static std::string At(const std::string& position) {
        return "<i SOAP-ENC:position='" + position + "'>x</i>";
    }
};

TEST_F(Arrays, NullAndEmptyAreWrittenAlike) {
    for (const Value& none : {kNull, Longs({})}) {
        EXPECT_EQ(Send("long[]", "xsd:int [SoapElementName] p", none),
                  R"(<p xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="xsd:int[0]"></p>)");
        EXPECT_EQ(Send("long[]", "xsd:int [XMLElementName] p", none), "");
        EXPECT_EQ(Send("long[]", "xsd:int [ElementName] p", none), "<p></p>");
    }
}

TEST_F(Arrays, BoundedOnesAreRefusedBothWays) {
    const Value bounded = Array::Bounded("long", {1, 2});
    const std::string refusal = Error("SoapClient Error: Can't support Bounded array");
    for (const std::string attributes : kStyles) {
        EXPECT_EQ(Send("long[2]", "xsd:int " + attributes + " p", bounded), refusal);
        EXPECT_EQ(Receive("long[2]", "xsd:int " + attributes + " p", "<p/>", bounded), refusal);
        EXPECT_EQ(
            Receive("any[2]", "xsd:int " + attributes + " p", "<p>1</p>", Array::Bounded("any", {1, 2})),
            refusal);
    }
}

TEST_F(Arrays, TheValueMustGoWithTheStyle) {
    const std::string refusal = Error("SoapClient Error: Expected an array of xsd:int");
    for (const std::string attributes : kStyles) {
        EXPECT_EQ(Send("long", "xsd:int " + attributes + " p", 5), refusal);
        EXPECT_EQ(Receive("long", "xsd:int " + attributes + " p", "<p>1</p>", 5), refusal);
    }
    EXPECT_EQ(Send("long[]", "xsd:int p", Longs({1})), Error("Can't map the XML data type: xsd:int"));
    EXPECT_EQ(Receive("long[]", "xsd:int p", "<p>1</p>"), Error("Can't map the XML data type: xsd:int"));
}

TEST_F(Arrays, AnItemThatDoesNotConvertFailsTheCallAndLeavesTheTargetAlone) {
    const std::string items = "<p>1</p><p>200</p><p>3</p>";
    for (const std::string attributes : kStyles) {
        const std::string parameter = "xsd:byte " + attributes + " p";
        const Value target = Array("integer", {std::int16_t{200}});
        EXPECT_EQ(Send("integer[]", parameter, target), Error("Value exceeds XML byte"));
        const std::string response = attributes == "[XMLElementName]" ? items : "<p>" + items + "</p>";
        EXPECT_EQ(Receive("integer[]", parameter, response, target), Error("Value exceeds XML byte"));
        EXPECT_EQ(target, Array("integer", {std::int16_t{200}}));
    }
}

TEST_F(Arrays, ItemsTakeTheNearestNamespace) {
    omitsTypes = true;
    const Value one = Longs({1});
    EXPECT_EQ(Send("long[]", "xsd:int [ElementName=i] p", one), "<p><ns1:i>1</ns1:i></p>");
    variables["vq__targetnamespace"] = "urn:types";
    EXPECT_EQ(Send("long[]", "xsd:int [ElementName=i] p", one), "<p><ns2:i>1</ns2:i></p>");
    EXPECT_EQ(Send("long[]", "xsd:int [ElementName=xsd:i] p", one), "<p><xsd:i>1</xsd:i></p>");

    style = soaplib::BindingStyle::Document;
    EXPECT_EQ(Send("long[]", "xsd:int [XMLElementName=tns:i] p", one), "<ns1:p>1</ns1:p>");
    EXPECT_EQ(Send("long[]", "xsd:int [SoapElementName=tns:i] p", one),
              R"(<ns1:p SOAP-ENC:arrayType="xsd:int[1]"><i>1</i></ns1:p>)");
}

TEST_F(Arrays, SiblingsAreFoundByNameAndNamespace) {
    const auto read = [this](const char* response) {
        return Receive("long[]", "xsd:int [] p", response, Longs({9}));
    };
    EXPECT_EQ(read("<x/><p>1</p><y/><ns1:p>7</ns1:p><p>2</p><P>8</P><p>3</p>"), Longs({1, 2, 3}));
    EXPECT_EQ(read("<ns1:p>7</ns1:p><p>2</p>"), Longs({7}));
    EXPECT_EQ(read("<p xsi:nil='true'/><p>2</p>"), Longs({kNull, 2}));
    EXPECT_EQ(read("<p xsi:nil='true'/><x/>"), kNull);
    EXPECT_EQ(read("<x/>"), kNull);
}

TEST_F(Arrays, EncodedItemsGoToTheirPlaces) {
    EXPECT_EQ(ReadEncoded("", ""), Strings({}));
    EXPECT_EQ(ReadEncoded("", "<item>a</item><value>b</value>"), Strings({"a", "b"}));
    EXPECT_EQ(ReadEncoded(Sized("[3]") + "SOAP-ENC:offset='[1]'", "<i>a</i>"), Strings({"", "a", ""}));
    EXPECT_EQ(ReadEncoded(Sized("[5]"), At("[1]") + "<i>a</i>" + At("[4]")),
              Strings({"", "x", "a", "", "x"}));
    EXPECT_EQ(ReadEncoded("SOAP-ENC:offset='[]'", At("[0]") + At("[]")), Strings({"x", "x"}));
    EXPECT_EQ(ReadEncoded("xsi:nil='false'", "<i>a</i>"), Strings({"a"}));
    EXPECT_EQ(ReadEncoded("xsi:nil='true'", ""), kNull);
    for (const char* two : {"[2]", "[][2]", "[ 2]", "[+2]"})
        EXPECT_EQ(ReadEncoded(Sized(two), "<i>a</i>"), Strings({"a", ""})) << two;
    for (const char* unsized : {"[]", "[]x"})
        EXPECT_EQ(ReadEncoded(Sized(unsized), "<i>a</i>"), Strings({"a"}));
}

TEST_F(Arrays, EncodedItemsMustFitTheDeclaredSize) {
    const std::string outOfRange =
        "Error decoding array, position out of range. Current size: [3], requested position: ";
    EXPECT_EQ(ReadEncoded(Sized("[2]"), "<i/><i/><i/>"),
              Error("Error de-serializing array.  Too many values in array.  Array specified 2, found 3."));
    EXPECT_EQ(ReadEncoded(Sized("[3]") + "SOAP-ENC:offset='[2]'", "<i/><i/>"), Error(outOfRange + "[3]"));
    EXPECT_EQ(ReadEncoded(Sized("[3]"), At("[-1]")), Error(outOfRange + "[-1]"));
    EXPECT_EQ(ReadEncoded(Sized("[3]"), At("[99999999999]")), Error(outOfRange + "[2147483647]"));
    EXPECT_EQ(ReadEncoded(Sized("[3]"), At("[2]") + At("[0]")),
              Error("Error decoding array, position attribute cannot point to a previous element. "
                    "Current position: [3], next position: [0]"));

    for (const std::string bad : {"", "[2,3]", "[4 ]", "[0x4]", "[4]x", "[-]"})
        EXPECT_EQ(ReadEncoded(Sized(bad), ""),
                  Error("Invalid value for array encoding tag 'arrayType': xsd:string" + bad));
    EXPECT_EQ(ReadEncoded("", At("1")), Error("Invalid value for array encoding tag 'position': 1"));
    EXPECT_EQ(ReadEncoded(Sized(std::string(3000, 'x')), "").Text().size(), Error("").size() + 2047);
}

TEST_F(Arrays, ANilArrayUnderTheNameReturnIsEmptyOrAnError) {
    const auto read = [this](const char* response) {
        return Call("long[] f()", "() return xsd:int [SoapElementName] r", {}, response).result;
    };
    EXPECT_EQ(read("<return xsi:nil='true' SOAP-ENC:arrayType='xsd:int[3]'/>"), Longs({}));
    EXPECT_EQ(read("<return xsi:nil='true'><i>1</i></return>"),
              Error("Got xsi:nil attribute on array but parameter has values.."));
}

TEST_F(Arrays, OneResponseMayLeaveOnlySoManyPlacesUnfilled) {
    for (const char* huge : {"[1048578]", "[2147483647]", "[-1]"})
        EXPECT_EQ(ReadEncoded(Sized(huge), "<i/>"), Error("Out of memory"));

    // The first member uses up all but six places, and then becomes null at its first empty number.
    variables["__tns__pair"] = "Pair(xsd:int [SoapElementName] a, xsd:string [ElementName] b)@tns";
    runtime.DefineStructure("tns__pair", {"long a[]", "string b[]"});
    const auto read = [this](const char* secondSize) {
        return Receive("tns__pair", "tns:Pair p",
                       "<p><a " + Sized("[1048570]") + "/><b " + Sized(secondSize) + "><i/></b></p>");
    };
    EXPECT_EQ(read("[7]").As<Object>().Get("b"), Strings({"", "", "", "", "", "", ""}));
    EXPECT_EQ(read("[8]"), Error("Out of memory"));
}

}  // namespace
}  // namespace vq::soap
