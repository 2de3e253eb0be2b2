// Rows on their way from a scripted bridge into the runtime's buffers.

#include "sdk/db_schema_records.h"
#include "tests/adonet/command/scripted_results.h"

namespace vq::test {
namespace {

using Code = ProviderCode;

// The value as the runtime gets it, or else the outcome of the fetch. The Orv provider has every host type.
std::string Fetched(FetchStyle style, Code code, const Variant& value, std::string_view dbParm = {}) {
    // The column is five characters long, so a longer text comes back cut: "abcdefgh" gives
    // "abcde".
    ScriptedDb db(kOrv, dbParm);
    OpenResult(db, {ResultColumn(code, 5)});
    db.bridge.Answer(Slot::FetchRow, {Row({value})});
    DbCursor cursor(db, style);
    // A null value is still a row and reads as NULL. Fetch returns false for an error as well as
    // for the end, so the outcome tells which of them it was.
    return cursor.Fetch() ? cursor.RowText("") : Outcome(db);
}

// Runs the same tests through the describe list and through bindings, so both ways of fetching
// must give the same texts and the same errors.
class Fetching : public testing::TestWithParam<FetchStyle> {};
INSTANTIATE_TEST_SUITE_P(, Fetching, testing::Values(FetchStyle::DescribeList, FetchStyle::Bindings));

TEST_P(Fetching, ConvertsEachValueOrFails) {
    constexpr char kDoesNotFit[] =
        "999 A value from the database does not fit the datatype of its column or argument.";
    constexpr char kBadDate[] = "999 Failed to get datetime data";
    // Many values sit at the edge of their type: 40000 is above the Int16 maximum of 32767, while
    // 65535 is the largest UInt16. Trailing blanks stay because no trimming is set here. A seventh
    // decimal of a second is cut, not rounded, so .0000079 gives .000007. A DateTime without its
    // time part and a Time without seconds are refused.
    const std::tuple<Code, Variant, std::string> kCases[] = {
        {Code::VarChar, u"abcdefgh", "abcde"},
        {Code::Char, u"ab  ", "ab  "},
        {Code::Text, 12, "12"},
        {Code::RowVersion, u"0x00ff", "0x00ff"},
        {Code::VarChar, Variant::Null(), "NULL"},
        {Code::Int32, Variant(), "NULL"},
        {Code::Int32, u"-12", "-12"},
        {Code::Int32, u"twelve", kDoesNotFit},
        {Code::Int16, 40000, kDoesNotFit},
        {Code::TinyInt, std::uint8_t{255}, "255"},
        {Code::UInt16, 65535, "65535"},
        {Code::UInt32, std::uint32_t{4294967295}, "4294967295"},
        {Code::Int64, u"-9223372036854775807", "-9223372036854775807"},
        {Code::UInt64, u"18446744073709551615", "18446744073709551615"},
        {Code::Boolean, true, "1"},
        {Code::Double, 0.1, "0.1"},
        {Code::Float, 0.25, "0.25"},
        {Code::Money, u"12.3400", "12.3400"},
        {Code::Decimal, u"1234,56", "999 Decimal conversion error. Velloq supports only 18 decimal digits."},
        {Code::Date, u"2024-3-5 00:00:00", "2024-03-05"},
        {Code::Date, u"20240305", kBadDate},
        {Code::Time, u"10:20:30", "10:20:30"},
        {Code::Time, u"10:20:30.5", "10:20:30.500000"},
        {Code::Time, u"10:20", kBadDate},
        {Code::DateTime, u"1899-12-31 23:59:59.0000079", "1899-12-31 23:59:59.000007"},
        {Code::DateTime, u"2024-03-05", kBadDate},
        {Code::VarChar, Row({1}), kDoesNotFit},
    };
    for (const auto& [code, value, expected] : kCases)
        EXPECT_EQ(Fetched(GetParam(), code, value), expected) << VariantText(value);
}

// With trimming on, the trailing blanks go and the leading one stays. The comma that is an error
// under the default settings is read as the decimal point once the connection names it.
TEST_P(Fetching, FollowsTheConnectionsSettings) {
    EXPECT_EQ(Fetched(GetParam(), Code::Char, u" ab  ", "TrimSpaces=1"), " ab");
    EXPECT_EQ(Fetched(GetParam(), Code::Decimal, u"1234,56", "DecimalSeparator=','"), "1234.56");
}

TEST_P(Fetching, AValueThatCannotBeStoredEndsTheResult) {
    ScriptedDb db(kSqlServer);
    OpenResult(db, {ResultColumn(Code::Int32), ResultColumn(Code::Int32)});
    // The row brings one value for two columns, so there is no element for the second.
    db.bridge.Answer(Slot::FetchRow, {Row({1})});
    EXPECT_FALSE(DbCursor(db, GetParam()).Fetch());
    EXPECT_EQ(Outcome(db), "999 Failed to get safearray element.");
    // A row that cannot be stored closes the reader, and the column count drops to 0 as if no
    // result were open.
    EXPECT_EQ(db.bridge.TakeLog().back(), "CloseReader()");
    EXPECT_EQ(db.Ask(FunctionCode::GetResultColumnCount), 0);
}

TEST(FetchingIntoTheDescribeList, SendsTheCodesOnceAndLetsTheBridgeCloseItsReader) {
    ScriptedDb db(kSqlServer);
    OpenResult(db, {ResultColumn(Code::Int32), ResultColumn(Code::NVarChar, 9)});
    db.bridge.Answer(Slot::FetchRow, {Row({1, u"a long one"})});
    db.bridge.Answer(Slot::FetchRow, {Row({2, u"b"})});
    {
        DbCursor cursor(db, FetchStyle::DescribeList);
        // With this state set, the fetches carry 1 as their last argument, and neither CloseReader
        // nor NextResult follows the last row.
        db.Request().pendingState = PendingState::RowsPending;
        Rows rows;
        while (cursor.Fetch()) rows.push_back(cursor.RowText("|"));
        EXPECT_EQ(rows, (Rows{"1|a long on", "2|b"}));
    }
    EXPECT_EQ(Outcome(db), "1");
    EXPECT_EQ(db.Send(FunctionCode::ResetCommand), ReturnCode::NoData) << "no rows are pending any more";
    // The column codes go out with the first fetch, and null takes their place afterwards. The
    // third fetch has no scripted row and so ends the loop.
    EXPECT_EQ(db.bridge.TakeLog(), (Log{"FetchRow([14, 1], 1)", "FetchRow(null, 1)", "FetchRow(null, 1)"}));
}

TEST(FetchingIntoBindings, MovesOnToTheNextResult) {
    ScriptedDb db(kSqlServer);
    OpenResult(db, {ResultColumn(Code::Int32)});
    db.bridge.Answer(Slot::FetchRow, {Row({1})});
    db.bridge.Answer(Slot::NextResult, {1, Row({ResultColumn(Code::VarChar, 9)})});
    // The fetch that finds no more rows asks for the next result by itself. The outcome is 1 when
    // there is one and 3 when there is none.
    EXPECT_EQ(FetchRows(db), Rows{"1"});
    EXPECT_EQ(Outcome(db), "1");

    db.bridge.Answer(Slot::FetchRow, {Row({u"two"})});
    EXPECT_EQ(FetchRows(db), Rows{"two"});
    EXPECT_EQ(Outcome(db), "3");
    EXPECT_EQ(db.bridge.TakeLog(), (Log{"FetchRow([14], 0)", "FetchRow(null, 0)", "NextResult()",
                                        "FetchRow([1], 0)", "FetchRow(null, 0)", "NextResult()"}));
}

TEST(FetchingIntoBindings, AVeryLongTextReplacesOnlyAVeryLargeBuffer) {
    ScriptedDb db(kSqlServer);
    // A whole text of 70000 two-byte characters takes a buffer of 140000 bytes. The bound buffer
    // stays at (499 + 1) * 2 = 1000 bytes, and the text is cut to 499 characters.
    for (const auto& [style, kept, length] : {std::tuple(FetchStyle::WholeTexts, 70000U, 140000U),
                                              std::tuple(FetchStyle::Bindings, 499U, 1000U)}) {
        OpenResult(db, {ResultColumn(Code::Text, 499)});
        db.bridge.Answer(Slot::FetchRow, {Row({std::u16string(70000, u'x')})});
        db.bridge.Answer(Slot::FetchRow, {Row({u"short"})});
        DbCursor cursor(db, style);
        ASSERT_TRUE(cursor.Fetch());
        EXPECT_EQ(cursor.Value(0), std::string(kept, 'x'));
        EXPECT_EQ(+cursor.Column(0).length, length);
        ASSERT_TRUE(cursor.Fetch());
        EXPECT_EQ(cursor.Value(0), "short");
    }
}

TEST(FetchingIntoBindings, ABlobGetsTheBufferThatItNeeds) {
    ScriptedDb db(kSqlServer);
    OpenResult(db, {ResultColumn(Code::VarBinary, 2)});
    for (const Variant& value : {Bytes({1, 2}), Bytes({1, 2, 3}), Bytes({}), Variant(u"text")})
        db.bridge.Answer(Slot::FetchRow, {Row({value})});

    DbCursor cursor(db);
    Rows rows;
    while (cursor.Fetch())
        rows.push_back(cursor.RowText("") + " in " + std::to_string(cursor.Column(0).length));
    // The lengths are those of the buffer, here four bytes more than the data it was made for: 2 +
    // 4 = 6, then 3 + 4 = 7. The empty blob keeps the 7, since a buffer that is large enough is
    // not replaced. The text at the end is no blob and stops the loop.
    EXPECT_EQ(rows, (Rows{"0102 in 6", "010203 in 7", " in 7"}));
    EXPECT_EQ(Outcome(db), "999 Wrong database data type when fetching blob data.");
}

TEST(Describing, ABadSchemaLeavesNoList) {
    const std::pair<Variant, std::string> kCases[] = {
        {5, "999 Failed to retrieve resultset schema."},
        {SafeArray(), "999 Wrong result set schema data."},
        {Row({u"short row"}), "999 Failed to get safearray element."},
    };
    ScriptedDb db(kSqlServer);
    for (const auto& [secondColumn, expected] : kCases) {
        // The first column is good and the second is not, so a list that holds just the first must
        // not be left behind.
        OpenResult(db, {ResultColumn(Code::Int32), secondColumn});
        db.Send(FunctionCode::Describe);
        EXPECT_EQ(Outcome(db), expected);
        EXPECT_FALSE(db.Request().describeList);
    }
}

}  // namespace
}  // namespace vq::test
