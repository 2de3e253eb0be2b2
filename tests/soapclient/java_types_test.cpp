#include "soapclient/java_types.h"

#include <gtest/gtest.h>

namespace vq::soap {
namespace {

TEST(JavaTypes, NamesAreMatchedExactly) {
    const std::tuple<const char16_t*, int, int> names[] = {
        {u"Integer", 2, 4},
        {u"integer", 0, 0},
        {u"void", 0, 1},
        {u"BigDecimalHolder", 5, 7},
        {u"java.sql.timestamp", 14, 11},
        {u"org.apache.axis.holders.YearMonthHolder", 6, 10},
        {u"Class", 8, 13},
    };
    const vqTypeMapping mapping;
    for (const auto& [name, hostType, javaKind] : names) {
        EXPECT_EQ(static_cast<int>(mapping.HostTypeOf(name)), hostType);
        EXPECT_EQ(static_cast<int>(mapping.JavaKindOf(name)), javaKind);
    }
}

TEST(JavaTypes, TheTwoNumberingsConvertBothWays) {
    const std::vector<int> kindByHostType = {0,  3,  4,  6,  7, 0, 10, 9, 13, 3, 4,
                                             13, 11, 12, 11, 0, 0, 0,  8, 0,  5, 0};
    const std::vector<int> hostTypeByKind = {0, 0, 1, 1, 2, 20, 3, 4, 18, 7, 6, 14, 13, 0, 0};
    for (int type = 0; type < std::ssize(kindByHostType); ++type)
        EXPECT_EQ(static_cast<int>(HostTypeToJavaKind(static_cast<HostValueType>(type))),
                  kindByHostType[type]);
    for (int kind = 0; kind < std::ssize(hostTypeByKind); ++kind)
        EXPECT_EQ(static_cast<int>(JavaKindToHostType(static_cast<JavaTypeKind>(kind))),
                  hostTypeByKind[kind]);
}

TEST(JavaTypes, Signatures) {
    EXPECT_EQ(JniTypeSignature(u"void"), u"");
    EXPECT_EQ(JniTypeSignature(u"long"), u"J");
    EXPECT_EQ(JniTypeSignature(u"java.lang.String"), u"Ljava/lang/String;");
    EXPECT_TRUE(IsJavaPrimitiveName(u"char"));
    EXPECT_FALSE(IsJavaPrimitiveName(u"String"));
}

}  // namespace
}  // namespace vq::soap
