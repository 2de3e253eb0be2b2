/*
 * Checks how a column record is turned into the text of a native type, with a small type list in
 * place of a server's own. Each case puts a type id, host type, length and scale into a fresh
 * record, passes it with the list to GetNativeTypeText and compares the text as UTF-8. A result
 * without a value is compared as none, so a refusal is a case like the others.
 */
#include "adonet/syntax/native_type.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace vq::ado {
namespace {

using enum HostColumnType;

TypeRow Type(const char16_t* name, std::int32_t typeId, HostColumnType hostType,
             const char16_t* parameters = u"", std::int32_t size = 38) {
    return {.typeName = name,
            .typeId = typeId,
            .columnSize = size,
            .createParams = parameters,
            .hostType = hostType,
            .typeTableValue = 5};
}

// The order counts: both varchar rows have id 1, so length 255 stops at the first and 256 goes on
// to the second. Empty parentheses inside a name mark where the parameters go; otherwise they
// follow the name.
const TypeList kTypes = {
    Type(u"varchar", 1, VarChar, u"max length", 255),
    Type(u"long varchar", 1, VarChar, u"max length", 4000),
    Type(u"decimal", 8, Decimal, u"precision,scale"),
    Type(u"decimal() identity", 108, Decimal, u"precision"),
    Type(u"numeric identity", 110, Decimal, u"precision"),
    Type(u"CHARACTER () FOR BIT DATA", 26, Blob, u"length"),
    Type(u"time", 24, Time, u"scale"),
    Type(u"timestamp", 25, DateTime, u"scale"),
    Type(u"bigint", 20, Int64),
    Type(u"bigint identity", 120, Int64),
    Type(u"unsigned bigint", 21, UInt64),
};

struct Case {
    std::int32_t typeId;
    HostColumnType hostType;
    std::uint32_t length;
    std::int32_t scale;
    std::string_view expected;
    ServerKind server = ServerKind::Generic;
    TypeMatch match = TypeMatch::Exact;
};

TEST(GetNativeTypeText, WritesTheFirstTypeThatFitsWithItsParameters) {
    // A length or precision of 0 gives way to the row's typeTableValue, hence varchar(5), while a
    // scale of 0 is written as it is. HostTypeOnly takes the first VarChar row whatever its id or
    // size, so length 300 gives varchar(300) and not the long type.
    const Case cases[] = {
        {1, VarChar, 255, 0, "varchar(255)"},
        {1, VarChar, 256, 0, "long varchar(256)"},
        {1, VarChar, 4001, 0, "none"},
        {1, VarChar, 0, 0, "varchar(5)"},
        {1, Char, 10, 0, "none"},
        {8, Decimal, 10, 2, "decimal(10,2)"},
        {108, Decimal, 9, 0, "decimal(9) identity"},
        {110, Decimal, 0, 0, "numeric(5) identity"},
        {26, Blob, 8, 0, "CHARACTER (8) FOR BIT DATA"},
        {24, Time, 12, 3, "time(3)"},
        {25, DateTime, 0, 0, "timestamp(0)"},
        {20, Decimal, 99, 0, "bigint"},
        {120, Decimal, 0, 0, "bigint identity"},
        {21, Decimal, 0, 0, "unsigned bigint"},
        {24, Time, 12, 3, "DATETIME HOUR TO FRACTION(5)", ServerKind::Informix},
        {25, DateTime, 0, 0, "DATETIME YEAR TO FRACTION(5)", ServerKind::Informix},
        {216, VarChar, 0, 0, "INTERVAL DAY(3) to DAY", ServerKind::Informix},
        {999, VarChar, 300, 0, "varchar(300)", ServerKind::Generic, TypeMatch::HostTypeOnly},
    };
    for (const Case& c : cases) {
        ColumnRecord column{};
        column.typeId = c.typeId;
        column.hostType = HostTypeField(c.hostType) | 0x10000;  // the high half is the runtime's
        column.length = c.length;
        column.scale = c.scale;
        EXPECT_EQ(
            platform::Utf16ToUtf8(GetNativeTypeText(column, kTypes, c.server, c.match).value_or(u"none")),
            c.expected);
    }
}

}  // namespace
}  // namespace vq::ado
