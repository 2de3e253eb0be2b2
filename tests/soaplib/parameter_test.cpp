#include "soaplib/parameter.h"

#include "tests/soaplib/helpers.h"

namespace soaplib {
namespace {

TEST(Parameter, FindsChildrenByNameAndPosition) {
    SOAPParameter order;
    order.SetName("order");
    order.AddParameter("line").SetValue("first");
    order.AddParameter().SetName("total", "urn:shop");
    order.AddParameter("line").SetValue("second");

    EXPECT_EQ(order.GetParameter("line").GetString(), "first");
    EXPECT_EQ(order.GetParameter("total").GetName().GetNamespace(), "urn:shop");
    EXPECT_EQ(order.GetStruct(), (SOAPParameter::Struct{{"line", &order.GetParameterAt(0)},
                                                        {"total", &order.GetParameterAt(1)}}));
    EXPECT_TRUE(FailsWith("'order' has no child 'Line'", [&] { order.GetParameter("Line"); }));
    EXPECT_TRUE(FailsWith(
        "Array index out of bounds while trying to access  element 3 (out of 3) on parameter order.",
        [&] { order.GetParameterAt(3); }));
}

TEST(Parameter, ItemsStayInPlaceAndShareOneName) {
    SOAPParameter array;
    SOAPParameter& first = array.AddParameter();
    first.SetName("entry", "urn:list");
    for (int i = 0; i < 1000; ++i) array.AddParameter().SetName("entry", "urn:list");

    EXPECT_EQ(&array.GetParameterAt(0), &first);
    EXPECT_EQ(&array.GetParameterAt(1000).GetName().GetName(), &first.GetName().GetName());
}

TEST(Parameter, CopiesAreDeepAndKnowTheirOwnParents) {
    SOAPParameter original;
    original.AddParameter("outer").AddParameter("inner").SetValue("kept");

    SOAPParameter copy = original;
    original.ClearValue();
    EXPECT_EQ(copy.GetParameter("outer").GetParent(), &copy);

    SOAPParameter& outer = copy.GetParameterAt(0);
    outer = outer.GetParameter("inner");
    EXPECT_EQ(copy.GetParameter("inner").GetString(), "kept");
    EXPECT_EQ(outer.GetParent(), &copy);

    const SOAPParameter moved = std::move(copy);
    EXPECT_EQ(moved.GetParameter("inner").GetParent(), &moved);
}

TEST(Exception, AFormattedMessageIsCutBetweenCharacters) {
    std::string accents;
    for (int i = 0; i < 3000; ++i) accents += "\xC3\xA9";
    EXPECT_EQ(SOAPException::Format("x%s", accents.c_str()).what(), "x" + accents.substr(0, 2 * 2046));
}

}  // namespace
}  // namespace soaplib
