#include <gtest/gtest.h>

#include <thread>
#include <utility>

#include "soapclient/marshal/type_namespace.h"
#include "soapclient/value_declaration.h"
#include "tests/support/offline_service.h"

namespace vq::soap {
namespace {

using namespace standin;
using test::Error;

TEST(AttributeBlock, ChoosesTheStyleAndTheItemName) {
    const struct {
        std::u16string block;
        ArrayStyle style;
        std::u16string parameterItem;
        std::u16string memberItem = parameterItem;
    } cases[] = {
        {u"", ArrayStyle::Scalar, u"item"},
        {u"[]", ArrayStyle::Siblings, u"item"},
        {u"[XMLElementName]", ArrayStyle::Siblings, u"item"},
        {u"[elementname = e]", ArrayStyle::Siblings, u"e"},
        {u"[ElementName]", ArrayStyle::Items, u"item"},
        {u"[SoapElementName=tns:entry]", ArrayStyle::SoapArray, u"tns:entry"},
        {u"[other, ElementName=e]", ArrayStyle::Items, u"e"},
        {u"[ElementName=]", ArrayStyle::Items, u"]", u"item"},
    };
    for (const auto& expected : cases) {
        const std::u16string parameters = u"([in] xsd:int " + expected.block + u" a)";
        const std::u16string members = u"(xsd:int " + expected.block + u" a)";
        const ValueDeclaration parameter = ParseRequestParameters(parameters).at(0);
        const ValueDeclaration member = ParseMemberList(members).at(0);
        EXPECT_EQ(std::tie(parameter.style, parameter.itemText, parameter.name),
                  std::tuple(expected.style, expected.parameterItem, u"a"));
        EXPECT_EQ(std::tie(member.style, member.itemText, member.name),
                  std::tuple(expected.style, expected.memberItem, u"a"));
    }
}

TEST(ResponseParameters, AreOutputsWithoutADirectionBlock) {
    const ParameterDeclaration parameter = ParseResponseParameters(u"(xsd:int a)").parameters.at(0);
    EXPECT_TRUE(parameter.isOutput);
    EXPECT_FALSE(parameter.isInput);
}

class Parameters : public testing::Test, protected test::OfflineService {
protected:
    Value Returned(const char* response) {
        return Call("long f()", "() return xsd:int r", {}, response).result;
    }
};

TEST_F(Parameters, EachGoesInItsDirection) {
    omitsTypes = true;
    style = soaplib::BindingStyle::Document;
    Value in = 1, out = 2, both = 3, neither = 4, missing = 5;
    const Outcome outcome = Call("string f(ref long a, ref long b, ref long c, ref long d, ref long e)",
                                 "([in] xsd:int a, [out] xsd:int b, [in, out] xsd:int C, [] xsd:int d, [out] "
                                 "xsd:int e,) return xsd:string r",
                                 {Ref(in), Ref(out), Ref(both), Ref(neither), Ref(missing)},
                                 "<r>done</r><d>40</d><C>30</C><b>20</b><a>10</a>");
    EXPECT_EQ(outcome.request, "<ns1:a>1</ns1:a><ns1:C>3</ns1:C>");
    EXPECT_EQ(outcome.result, Value("done"));
    EXPECT_EQ(std::vector({in, out, both, neither, missing}), std::vector<Value>({1, 20, 30, 4, kNull}));
}

TEST_F(Parameters, MayOutnumberTheArguments) {
    const std::string refusal = Error("Can't map the XML data type: xsd:int");
    EXPECT_EQ(Call("any f()", "([in] xsd:int a)", {}).result, refusal);
    EXPECT_EQ(Call("any f()", "([out] xsd:int a)", {}, "<a>1</a>").result, refusal);
    EXPECT_FALSE(Call("any f()", "([out] xsd:int a)", {}).failed);
}

TEST_F(Parameters, OnlyTheReturnClauseMayBeCutShort) {
    for (const char* text :
         {"(", "([in", "([in] xsd:int", "([in] xsd:int [ElementName a", "([in] xsd:int a", "(xsd:int a)"})
        EXPECT_EQ(Call("any f(long a)", text, {1}).result, Error("scanner")) << text;
    for (const char* text : {"()", "() return", "() return xsd:int", "() xsd:int r"})
        EXPECT_EQ(Call("long f()", text, {}, "<r>1</r>").result, kNull) << text;
}

TEST_F(Parameters, TheReturnValueIsSoughtUnderThreeNames) {
    EXPECT_EQ(Returned("<int>3</int><return>2</return><r>1</r>"), Value(1));
    EXPECT_EQ(Returned("<int>3</int><return>2</return>"), Value(2));
    EXPECT_EQ(Returned("<int>3</int>"), Value(3));
    EXPECT_EQ(Returned("<r>x</r><return>2</return>"), Value(2));
    EXPECT_EQ(Returned("<r>x</r><return>y</return><int>3</int>"), Value(3));
    EXPECT_EQ(Returned("<r xsi:nil='true'/><return>2</return>"), kNull);
}

TEST_F(Parameters, WithoutThoseNamesTheReturnValueIsTheFirstChildThatIsNoOutput) {
    const struct {
        const char* response;
        Value result;
        Value out;
    } cases[] = {
        {"<other>1</other><next>2</next>", 1, kNull},
        {"<b>2</b><other>1</other>", 1, 2},
        {"<a>3</a><b>2</b>", 3, 2},
        {"<b>2</b>", kNull, 2},
        {"", kNull, kNull},
        {"<other xsi:nil='true'/><next>2</next>", kNull, kNull},
        {"<other>x</other>", Error("Invalid number format: x"), kNull},
    };
    for (const auto& expected : cases) {
        Value in = 7, out;
        const Outcome outcome =
            Call("long f(long a, ref long b)", "([in] xsd:int a, [out] xsd:int b) return xsd:int r",
                 {Ref(in), Ref(out)}, expected.response);
        EXPECT_EQ(std::pair(outcome.result, out), std::pair(expected.result, expected.out))
            << expected.response;
    }

    Value both = 1;
    const Outcome outcome =
        Call("long f(ref long b)", "([in, out] xsd:int b) return xsd:int r", {Ref(both)}, "<b>2</b>");
    EXPECT_EQ(std::pair(outcome.result, both), std::pair(kNull, Value(2)))
        << "an in/out parameter claims its element";
}

TEST_F(Parameters, AReturnValueThatDoesNotConvertIsAnError) {
    EXPECT_EQ(Returned("<r>x</r>"), Error("Invalid number format: x"));
    EXPECT_EQ(Returned("<return>y</return>"), Error("Invalid number format: y"));
    EXPECT_EQ(Returned("<r>x</r><return>y</return>"), Error("Invalid number format: x"));
    EXPECT_EQ(Returned("<int>z</int>"), Error("Invalid number format: z"));
}

TEST_F(Parameters, AnUntypedResultTakesAnArray) {
    EXPECT_EQ(Call("any f()", "() return xsd:int [] r", {}, "<r>1</r><r>2</r>").result,
              Array("long", {1, 2}));
}

TEST_F(Parameters, EachThreadHasItsOwnTypeNamespace) {
    SetCurrentTypeNamespace(std::u16string(600, u'x'));
    std::thread([] {
        EXPECT_EQ(GetCurrentTypeNamespace(), u"");
        SetCurrentTypeNamespace(u"urn:other");
        EXPECT_EQ(GetCurrentTypeNamespace(), u"urn:other");
    }).join();
    EXPECT_EQ(GetCurrentTypeNamespace(), std::u16string(511, u'x'));
}

}  // namespace
}  // namespace vq::soap
