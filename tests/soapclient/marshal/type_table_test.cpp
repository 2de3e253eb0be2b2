// Every XML type in every style, there and back. CTest runs this program at UTC+05:30, and runs EveryType
// once more at UTC.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "standins/runtime/type.h"
#include "tests/support/offline_service.h"

namespace vq::soap {
namespace {

using namespace standin;
using test::Error;

constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

// One row of the table. A row with four values claims a lossless round trip, because received then
// copies sent; sent has to be declared before it for that.
struct TypeCase {
    std::string name;
    std::string scriptType;
    Value sent;
    std::string text;
    // What the text reads as.
    Value received = sent;
};

void PrintTo(const TypeCase& type, std::ostream* out) {
    *out << type.name;
}

// The wire text of a local time, which depends on the zone that the test runs in.
std::string InZone(const char* atUtc, const char* atIndia) {
    // The choice rests on the text of TZ and not on the actual offset: an unset variable, or one
    // spelled other than exactly UTC, picks the Indian text. For 01:00:00.5 local time that is
    // 19:30:00.5 of the day before.
    const char* zone = std::getenv("TZ");
    return zone != nullptr && std::string_view(zone) == "UTC" ? atUtc : atIndia;
}

// A value that only the type's own normaliser turns into its text.
TypeCase Normalized(const char* name, const char* sent, const char* text) {
    // The normalised text is also what comes back, because reading doesn't undo the change: gMonth
    // sends 5, writes --5-- and receives --5--.
    return {name, "string", sent, text, text};
}

TypeCase Collapsed(const char* name) {
    return Normalized(name, "  a \t b  ", "a b");
}

// The sample has blanks at both ends, a tab, a percent escape and characters of two and four UTF-8
// bytes, so that trimming, collapsing or unescaping would show.
TypeCase Verbatim(const char* name) {
    return Normalized(name, " -\u00E9\t%20\U0001F600 ", " -\u00E9\t%20\U0001F600 ");
}

std::vector<TypeCase> TypeCases() {
    // The length is given because the first byte is zero, where a string built from the literal
    // alone would end. The bits of 00 FF 10 regroup in sixes as 0, 15, 60 and 16, which base64
    // spells AP8Q.
    const Blob bytes{std::string("\0\xFF\x10", 3)};
    // The names also serve as test names, so they must be unique and free of punctuation. A
    // value's C++ type has to fit the script type beside it, hence -2147483647 - 1: the literal
    // 2147483648 doesn't fit an int, and its negation would have a wider type. In the anyURI row
    // blanks travel as %20 and come back as blanks, while %2x is no complete escape and stays as
    // it is.
    return {
        {"boolean", "boolean", true, "true"},
        {"unsignedByte", "byte", std::uint8_t{255}, "255"},
        {"byte", "integer", std::int16_t{-128}, "-128"},
        {"short", "integer", std::int16_t{-32768}, "-32768"},
        {"unsignedShort", "uint", std::uint16_t{65535}, "65535"},
        {"integer", "longlong", kLowest, "-9223372036854775808"},
        {"int", "long", -2147483647 - 1, "-2147483648"},
        {"unsignedInt", "ulong", 4294967295U, "4294967295"},
        {"long", "longlong", std::int64_t{-2}, "-2"},
        {"unsignedLong", "longlong", kHighest, "9223372036854775807"},
        {"float", "real", 0.1F, "0.100000001"},
        {"double", "double", 0.1, "0.100000000000000006"},
        {"decimal", "decimal", Decimal{"-12345678901234567890.125"}, "-12345678901234567890.125"},
        Verbatim("string"),
        {"date", "date", Date{2005, 3, 7}, "2005-03-07"},
        {"time", "time", Time{1, 0, 0.5}, InZone("01:00:00.500Z", "19:30:00.500Z")},
        {"dateTime", "datetime", DateTime{{2005, 1, 1}, {2, 30, 15.25}},
         InZone("2005-01-01T02:30:15.250Z", "2004-12-31T21:00:15.250Z")},
        {"base64", "blob", bytes, "AP8Q"},
        {"base64Binary", "blob", bytes, "AP8Q"},
        {"hexBinary", "blob", bytes, "00FF10"},
        {"nonNegativeInteger", "longlong", std::int64_t{0}, "0"},
        {"negativeInteger", "longlong", std::int64_t{-1}, "-1"},
        {"nonPositiveInteger", "longlong", std::int64_t{0}, "0"},
        {"positiveInteger", "longlong", std::int64_t{1}, "1"},
        Verbatim("gYear"),
        Verbatim("gYearMonth"),
        Normalized("gMonth", "5", "--5--"),
        Normalized("gMonthDay", "-12-25", "--12-25"),
        Normalized("gDay", "7-", "---7"),
        {"anyURI", "string", "a b  c%2x", "a%20b%20%20c%2x"},
        Verbatim("QName"),
        Verbatim("NOTATION"),
        Normalized("normalizedString", " a\tb\r\nc", " a b  c"),
        Collapsed("token"),
        Collapsed("language"),
        Collapsed("NMTOKEN"),
        Collapsed("NMTOKENS"),
        Collapsed("Name"),
        Collapsed("NCName"),
        Collapsed("ID"),
        Collapsed("IDREF"),
        Collapsed("IDREFS"),
        Collapsed("ENTITY"),
        Collapsed("ENTITIES"),
    };
}

struct StyleCase {
    std::string attributes;
    // The array {value, null}, with $T for the type and $V for the text.
    std::string xml;
};

// In the first style the wrapper states type and count once and its items carry no type. In the
// second there is no wrapper and p itself repeats. In the third each item states its own type.
const StyleCase kArrayStyles[] = {
    {"[SoapElementName]",
     R"(<p xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="$T[2]"><item>$V</item><item xsi:nil="true"/></p>)"},
    {"[XMLElementName]", R"(<p xsi:type="$T">$V</p><p xsi:nil="true"/>)"},
    {"[ElementName=entry]", R"(<p><ns1:entry xsi:type="$T">$V</ns1:entry><ns1:entry xsi:nil="true"/></p>)"},
};

class EveryType : public testing::TestWithParam<TypeCase> {
protected:
    // The encoding's own base64 is the one type that XML Schema does not have.
    static bool IsEncodingType() { return GetParam().name == "base64"; }

    static std::string Parameter(const std::string& attributes) {
        return (IsEncodingType() ? "enc:" : "xsd:") + GetParam().name + " " + attributes + " p";
    }

    // Fills the first $T and the first $V of a template. Both must be there: for a missing one
    // find returns npos, and replace throws std::out_of_range.
    static std::string Filled(std::string xml) {
        xml.replace(xml.find("$T"), 2, (IsEncodingType() ? "SOAP-ENC:" : "xsd:") + GetParam().name);
        return xml.replace(xml.find("$V"), 2, GetParam().text);
    }

    test::OfflineService service_;
};

TEST_P(EveryType, TravelsAlone) {
    const TypeCase& type = GetParam();
    const std::string xml = Filled(R"(<p xsi:type="$T">$V</p>)");
    EXPECT_EQ(service_.Send(type.scriptType, Parameter(""), type.sent), xml);
    EXPECT_EQ(service_.Receive(type.scriptType, Parameter(""), xml), type.received);

    const std::string nil = R"(<p xsi:nil="true"/>)";
    EXPECT_EQ(service_.Send(type.scriptType, Parameter(""), kNull), nil);
    // The last argument is what the parameter holds before the call. It isn't null here, so a null
    // result shows that the nil element replaced it.
    EXPECT_EQ(service_.Receive(type.scriptType, Parameter(""), nil, type.sent), kNull);
}

TEST_P(EveryType, TravelsInEveryArrayStyle) {
    const TypeCase& type = GetParam();
    const std::string arrayType = type.scriptType + "[]";
    const Value sent = Array(type.scriptType, {type.sent, kNull});
    const Value received = Array(type.scriptType, {type.received, kNull});
    // This old array differs in length and in the place of its null, so a result equal to received
    // shows that size and items are both replaced.
    const Value longer = Array(type.scriptType, {kNull, type.sent, type.sent});
    for (const StyleCase& style : kArrayStyles) {
        SCOPED_TRACE(style.attributes);
        const std::string parameter = Parameter(style.attributes);
        const std::string xml = Filled(style.xml);
        EXPECT_EQ(service_.Send(arrayType, parameter, sent), xml);
        EXPECT_EQ(service_.Receive(arrayType, parameter, xml, longer), received);
        EXPECT_EQ(service_.Receive(arrayType, parameter, xml, kNull), received);
        // With any as the script type, the element type of the array has to come from the XML
        // type, and it must still be the one in the table.
        EXPECT_EQ(service_.Receive("any", parameter, xml), received);
    }
}

// TypeCases runs while GoogleTest registers the tests, so TZ has to be set before the program
// starts.
INSTANTIATE_TEST_SUITE_P(, EveryType, testing::ValuesIn(TypeCases()),
                         [](const auto& row) { return row.param.name; });

class TypeTable : public testing::Test, protected test::OfflineService {};

TEST_F(TypeTable, DurationCarriesNoValue) {
    const Value sent = Array("double", {1.5, kNull});
    EXPECT_EQ(Send("double", "xsd:duration p", 1.5), R"(<p xsi:type="xsd:duration"></p>)");
    EXPECT_EQ(Send("double[]", "xsd:duration [] p", sent),
              R"(<p xsi:type="xsd:duration"></p><p xsi:nil="true"/>)");
    EXPECT_EQ(Send("double[]", "xsd:duration [ElementName=i] p", sent),
              R"(<p><ns1:i xsi:type="xsd:duration"></ns1:i><ns1:i xsi:nil="true"/></p>)");
    // Items of an encoded array lose even the nil mark, so 1.5 and null look the same on the wire.
    EXPECT_EQ(Send("double[]", "xsd:duration [SoapElementName=i] p", sent),
              R"(<p xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="xsd:duration[2]"><i></i><i></i></p>)");

    const std::string items = R"(<p>P1D</p><p xsi:nil="true"/>)";
    // A single parameter keeps what it held before: 1.5 stays 1.5 and null stays null.
    EXPECT_EQ(Receive("double", "xsd:duration p", items, 1.5), Value(1.5));
    EXPECT_EQ(Receive("double", "xsd:duration p", items, kNull), kNull);
    // Array items have no earlier value to keep, so a filled one reads as 0.0 and a nil one as
    // null. In the encoded style below, the nil one reads as 0.0 too.
    EXPECT_EQ(Receive("double[]", "xsd:duration [] p", items), Array("double", {0.0, kNull}));
    EXPECT_EQ(Receive("double[]", "xsd:duration [SoapElementName] p", "<p>" + items + "</p>"),
              Array("double", {0.0, 0.0}));
}

TEST_F(TypeTable, TimeInstantGoesWithNoScriptValue) {
    EXPECT_EQ(Call("any f()", "([in] xsd:timeInstant p)", {}).request,
              R"(<p xsi:type="xsd:timeInstant"></p>)");
    EXPECT_EQ(Send("datetime", "xsd:timeInstant p", DateTime{}),
              Error("Can't map the XML data type: xsd:timeInstant"));
    // One message serves three styles: p is the item for [], and i inside p is the item for the
    // other two. It reads as null in spite of its text.
    for (const std::string attributes : {"[]", "[SoapElementName]", "[ElementName]"})
        EXPECT_EQ(Receive("any", "xsd:timeInstant " + attributes + " p", "<p><i>1</i></p>"),
                  Array("datetime", {kNull}));
}

TEST_F(TypeTable, KnowsTypesOnlyInTheirNamespaces) {
    for (const char* known :
         {"http://www.w3.org/1999/XMLSchema", "http://www.w3.org/1999/XMLSchema/",
          "http://www.w3.org/2001/XMLSchema/", "http://schemas.xmlsoap.org/soap/encoding"}) {
        variables["s"] = known;
        EXPECT_EQ(Receive("long", "s:int p", "<p>7</p>"), Value(7)) << known;
    }
    // The first three fail by their prefix or the lack of one, Int by its case, and xsd:short
    // because it doesn't go with a script long.
    for (const std::string type : {"tns:int", "int", "nobody:int", "xsd:Int", "xsd:short"})
        EXPECT_EQ(Send("long", type + " p", 7), Error("Can't map the XML data type: " + type));
    EXPECT_EQ(Send("blob", "xsd:base64 p", Blob{}), Error("Can't map the XML data type: xsd:base64"));
    // A lone value needs a definite script type, unlike the arrays that EveryType reads into any.
    EXPECT_EQ(Receive("any", "xsd:int p", "<p>7</p>"), Error("Can't map the XML data type: xsd:int"));
}

TEST_F(TypeTable, TriesTheDeclaredBaseOnce) {
    // The keys are in lower case although the declarations below say Code and SubCode.
    variables["__tns__code"] = "base=xsd:token,";
    variables["__tns__subcode"] = "base=tns:Code,";
    // The name is the base's, and the namespace that of the type itself.
    EXPECT_EQ(Send("string", "tns:Code p", " a "), R"(<p xsi:type="ns2:token">a</p>)");
    EXPECT_EQ(Receive("string", "tns:Code p", "<p>a</p>"), Value("a"));
    EXPECT_EQ(Send("long", "tns:Code p", 1), Error("Can't map the XML data type: tns:Code"));
    // SubCode leads to Code and Code to token, but one step is all that is taken, and Code is not
    // itself a type of the table.
    EXPECT_EQ(Send("string", "tns:SubCode p", "a"), Error("Can't map the XML data type: tns:SubCode"));
}

TEST_F(TypeTable, UnsignedByteGoesWithEveryIntegerTypeAndNoOther) {
    for (const Value& value : {Value(std::int16_t{200}), Value(std::uint16_t{200}), Value(200), Value(200U),
                               Value(std::int64_t{200})}) {
        const std::string type(TypeName(value.Type()));
        EXPECT_EQ(Send(type, "xsd:unsignedByte p", value), R"(<p xsi:type="xsd:unsignedByte">200</p>)");
        EXPECT_EQ(Receive(type, "xsd:unsignedByte p", "<p>200</p>"), value);
        EXPECT_EQ(Receive(type + "[]", "xsd:unsignedByte [] p", "<p>200</p>"), Array(type, {value}));
    }
    // A wider script type doesn't widen the range: 256 and -1 lie one step outside 0 to 255, and
    // array items are checked like single values.
    EXPECT_EQ(Send("long", "xsd:unsignedByte p", 256), Error("Value exceeds XML unsignedByte"));
    EXPECT_EQ(Send("long[]", "xsd:unsignedByte [] p", Array("long", {-1})),
              Error("Value exceeds XML unsignedByte"));

    const std::string refusal = Error("Can't map the XML data type: xsd:unsignedByte");
    EXPECT_EQ(Send("string", "xsd:unsignedByte p", "1"), refusal);
    EXPECT_EQ(Receive("boolean", "xsd:unsignedByte p", "<p>1</p>"), refusal);
}

}  // namespace
}  // namespace vq::soap
