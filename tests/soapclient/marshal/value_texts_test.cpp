// The forms and the limits of single values. CTest runs this program at UTC+05:30.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/local_time.h"
#include "standins/runtime/type.h"
#include "tests/support/offline_service.h"

namespace vq::soap {
namespace {

using namespace standin;
using test::Error;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A text and what reading it gives: either the typed value or, for a refusal, the text of the
// error.
struct Reading {
    std::string text;
    Value expected;
};

struct Writing {
    Value value;
    std::string expected;
};

class ValueTexts : public testing::Test, protected test::OfflineService {
protected:
    Value Read(const std::string& type, const std::string& scriptType, const std::string& text) {
        return Receive(scriptType, "xsd:" + type + " p", "<p>" + text + "</p>");
    }

    void ExpectReadings(const std::string& type, const std::string& scriptType,
                        const std::vector<Reading>& readings) {
        // The trace shows at most 60 characters of the text, since some tests read tens of
        // thousands of digits.
        for (const auto& [text, expected] : readings)
            EXPECT_EQ(Read(type, scriptType, text), expected) << type << " '" << text.substr(0, 60) << "'";
    }

    // For messages that end in the offending text. The text is appended exactly as sent, blanks
    // included, so a reader that trimmed it before reporting would fail.
    void ExpectRefused(const std::string& type, const std::string& scriptType, const std::string& message,
                       const std::vector<std::string>& texts) {
        for (const std::string& text : texts)
            ExpectReadings(type, scriptType, {{text, Error(message + text)}});
    }

    void ExpectWritings(const std::string& type, const std::vector<Writing>& writings) {
        // Leaves xsi:type out of the element, and stays set for the rest of the test.
        omitsTypes = true;
        for (const auto& [value, expected] : writings) {
            const std::string xml = Send(TypeName(value.Type()), "xsd:" + type + " p", value);
            // Error("") is the part that error texts begin with. An expectation that starts with
            // it is compared as it stands; any other is wrapped in the element first.
            EXPECT_EQ(xml, expected.starts_with(Error("")) ? expected : "<p>" + expected + "</p>") << type;
        }
    }
};

TEST_F(ValueTexts, Booleans) {
    // Words are matched without regard to case, but blanks are not trimmed as they are for
    // integers, so a leading one is enough for a refusal.
    const std::string refusal = Error("can't convert a number to boolean");
    ExpectReadings("boolean", "boolean",
                   {{"TRUE", true},
                    {"1", true},
                    {"False", false},
                    {"0", false},
                    {" true", refusal},
                    {"yes", refusal},
                    {"", refusal}});
    ExpectWritings("boolean", {{false, "false"}});
}

TEST_F(ValueTexts, IntegerForms) {
    // A fraction is accepted when it is zero, so 1.000 is 1 and 1.5 is not an integer. For
    // 2147483647.5 the range error comes first, although the whole part alone would fit.
    ExpectReadings("int", "long",
                   {{"007", 7},
                    {"+5", 5},
                    {" 5\n", 5},
                    {"1.000", 1},
                    {"-0", 0},
                    {".0", 0},
                    {"1.5", Error("Not a integer")},
                    {".5", Error("Not a integer")},
                    {"2147483647.5", Error("Value exceeds XML int")}});
    // A point needs a digit after it here, whereas a double may be written as 5. with none. The
    // last text holds printf conversions, which must reach the message as plain characters.
    ExpectRefused("int", "long", "Invalid number format: ",
                  {"", " ", "-", ".", "5.", "5. ", "-.5", "1e3", "1 2", "- 1", "+-1", "1.2.3", "%s%n"});
}

TEST_F(ValueTexts, DigitsAreCountedInFull) {
    // This is one digit more than a 16-bit counter can hold. Such a counter would see the 65537
    // digits of the first text as a single one, and the 65536 decimals of the second as none. In
    // the third text the zeros carry no weight and must not count against the range.
    const std::string zeros(65536, '0');
    ExpectReadings("int", "long",
                   {{"1" + zeros, Error("Value exceeds XML int")},
                    {"1." + zeros.substr(1) + "1", Error("Not a integer")},
                    {zeros + "42." + zeros, 42}});
}

TEST_F(ValueTexts, EachRangeEndsWhereItShould) {
    const char* const kLowest = "-9223372036854775808";
    const char* const kHighest = "9223372036854775807";
    const char* const kTooLow = "-9223372036854775809";
    const char* const kTooHigh = "9223372036854775808";
    // The texts below and above are the nearest ones refused, and both give the same message. For
    // unsignedByte that is already -0, which int reads as 0. The types based on longlong end at
    // the signed 64-bit limit even where XML Schema goes further, as for unsignedLong. A decimal
    // may have 30 nines, and a further .1 is too much.
    const struct {
        std::string type, scriptType, below, lowest, highest, above, message;
    } ranges[] = {
        {"unsignedByte", "byte", "-0", "0", "255", "256", "Value exceeds XML unsignedByte"},
        {"byte", "integer", "-129", "-128", "127", "128", "Value exceeds XML byte"},
        {"short", "integer", "-32769", "-32768", "32767", "32768", "Value exceeds XML short"},
        {"unsignedShort", "uint", "-1", "0", "65535", "65536", "Value exceeds XML unsignedShort"},
        {"int", "long", "-2147483649", "-2147483648", "2147483647", "2147483648", "Value exceeds XML int"},
        {"unsignedInt", "ulong", "-1", "0", "4294967295", "4294967296", "Value exceeds XML unsigned int"},
        {"long", "longlong", kTooLow, kLowest, kHighest, kTooHigh, "Value exceeds XML long"},
        {"integer", "longlong", kTooLow, kLowest, kHighest, kTooHigh,
         "Can't handle XML integer which >9223372036854775807 or <-9223372036854775808"},
        {"unsignedLong", "longlong", "-1", "0", kHighest, kTooHigh,
         "Can't handle XML unsignedLong > 9223372036854775807"},
        {"nonNegativeInteger", "longlong", "-1", "0", kHighest, kTooHigh,
         "Can't handle XML 'nonNegativeInteger' which >9223372036854775807 or <0"},
        {"negativeInteger", "longlong", kTooLow, kLowest, "-1", "0",
         "Can't handle XML 'negativeInteger' which <-9223372036854775808 or >=0"},
        {"nonPositiveInteger", "longlong", kTooLow, kLowest, "0", "1",
         "Can't handle XML 'nonPositiveInteger' which <-9223372036854775808 or >0"},
        {"positiveInteger", "longlong", "0", "1", kHighest, kTooHigh,
         "Can't handle XML 'positiveInteger' which >9223372036854775807 or <=0"},
        {"decimal", "decimal", "-" + std::string(31, '9'), "-" + std::string(30, '9'), std::string(30, '9'),
         std::string(30, '9') + ".1",
         "Can't handle XML decimal >999999999999999999999999999999 or <-999999999999999999999999999999"},
    };
    for (const auto& range : ranges) {
        ExpectReadings(range.type, range.scriptType,
                       {{range.below, Error(range.message)}, {range.above, Error(range.message)}});
        // Describe gives the script type and the digits, as in "long 2147483647", so one
        // comparison checks both without a typed value for each row.
        for (const std::string& limit : {range.lowest, range.highest})
            EXPECT_EQ(Read(range.type, range.scriptType, limit).Describe(), range.scriptType + " " + limit);
    }
}

TEST_F(ValueTexts, ScriptValuesOutsideTheTypeAreRefused) {
    ExpectWritings("byte", {{std::int16_t{128}, Error("Value exceeds XML byte")},
                            {std::int16_t{-129}, Error("Value exceeds XML byte")}});
    // From here on just one end is tried, because at the other the script type itself has no value
    // beyond the limit.
    ExpectWritings("unsignedLong", {{std::int64_t{-1}, Error("XML unsigned long can't < 0")}});
    ExpectWritings("nonNegativeInteger",
                   {{std::int64_t{-1},
                     Error("Value exceeds the range of XML nonNegativeInteger (0 -- 9223372036854775807)")}});
    ExpectWritings("negativeInteger",
                   {{std::int64_t{0},
                     Error("Value exceeds the range of XML negativeInteger (-1 -- -9223372036854775808)")}});
    ExpectWritings(
        "nonPositiveInteger",
        {{std::int64_t{1},
          Error("Value exceeds the range of XML nonPositiveInteger (0 -- -9223372036854775808)")}});
    ExpectWritings("positiveInteger",
                   {{std::int64_t{0},
                     Error("Value exceeds the range of XML positiveInteger (1 -- 9223372036854775807)")}});
}

TEST_F(ValueTexts, FloatingPointIsWritten) {
    // Doubles get up to 18 significant digits and floats up to 9, without trailing zeros. Nine
    // digits are enough to tell any two floats apart, so 1e-5F shows as 9.99999975E-06.
    ExpectWritings("double", {{1.5, "1.5"},
                              {-0.0, "-0"},
                              {1e20, "1E+20"},
                              {-std::numeric_limits<double>::min(), "-2.22507385850720138E-308"},
                              {kInfinity, "INF"},
                              {-kInfinity, "-INF"},
                              {std::nan(""), "NaN"}});
    ExpectWritings("float",
                   {{std::numeric_limits<float>::max(), "3.40282347E+38"}, {1e-5F, "9.99999975E-06"}});
}

TEST_F(ValueTexts, FloatingPointIsRead) {
    // Blanks around the number, hexadecimal form and any case of INF are accepted. The smallest
    // denormal is still a value and not an underflow.
    ExpectReadings("double", "double",
                   {{" +1.5e1\t", 15.0},
                    {"-.5", -0.5},
                    {"5.", 5.0},
                    {"0x1.8p1", 3.0},
                    {"INF", kInfinity},
                    {"-inf", -kInfinity},
                    {"4.9406564584124654E-324", std::numeric_limits<double>::denorm_min()}});
    // NaN is not equal to itself, so it can't go through ExpectReadings.
    EXPECT_TRUE(std::isnan(Read("double", "double", "NaN").As<double>()));
    EXPECT_TRUE(std::isnan(Read("float", "real", "nan").As<float>()));
    // The comma is refused here because no locale with a decimal comma has been set.
    for (const std::string text : {"", "1.5x", "1,5", "--1", "+-1", "1 2", "1e"})
        ExpectReadings("double", "double",
                       {{text, Error("Could not convert string to floating point: '" + text + "'")}});

    // Digits and exponent have to be weighed together: 1 with 400 zeros and e-1 is 1e399, too
    // large for a double, and 400 zeros after the point followed by 1e1 make 1e-400, too small for
    // one.
    const std::string zeros(400, '0');
    ExpectRefused("double", "double", "Double floating-point overflow: ",
                  {"1e309", "-1E+99999999999999999999", "1" + zeros + "e-1"});
    ExpectRefused("double", "double", "Double floating-point underflow: ", {"1e-400", "0." + zeros + "1e1"});
    // 1e39 would fit a double, so the limit applied is that of float, about 3.4e38.
    ExpectRefused("float", "real", "Floating-point overflow: ", {"1e39", "-1e39"});
    ExpectReadings("float", "real",
                   {{"3.40282347E+38", std::numeric_limits<float>::max()},
                    {"-INF", -std::numeric_limits<float>::infinity()}});
}

TEST_F(ValueTexts, NormalisersLeaveWhatHasNoContent) {
    // Text without digits and text already in its final form pass unchanged. The number isn't
    // checked, so month 13 gets its hyphens like any other.
    ExpectWritings("gMonth", {{"", ""}, {"---", "---"}, {"--05--", "--05--"}, {"13", "--13--"}});
    ExpectWritings("token", {{"", ""}, {" \t ", " "}});
    // Reading doesn't normalise: the blanks that writing would collapse are kept.
    ExpectReadings("token", "string", {{" a  b ", " a  b "}});
}

TEST_F(ValueTexts, DatesBelongToNoZone) {
    ExpectWritings("date", {{Date{999, 1, 2}, "0999-01-02"}});
    // A zone or a time after the date is dropped without moving the day. Moved to UTC+05:30, the
    // last text would fall on 8 March.
    for (const char* text :
         {"2005-3-7", " 2005-03-07 ", "2005-03-07Z", "2005-03-07-11:00", "2005-03-07T23:59:00Z"})
        ExpectReadings("date", "date", {{text, Date{2005, 3, 7}}});
    // The year has to fit 16 signed bits, so 32768 and -32769 are the first ones refused at either
    // end.
    ExpectRefused("date", "date", "Invalid date format: ",
                  {"", "2005-03", "2005/03/07", "2005-03-07x", "+2005-03-07", "--5-01-02", "32768-01-01",
                   "-32769-01-01"});
}

TEST_F(ValueTexts, YearsBeyondFourDigitsAndBeforeTheFirstHaveTheirSchemaForm) {
    const std::vector<std::pair<Value, std::string>> dates = {{Date{12005, 3, 7}, "12005-03-07"},
                                                              {Date{0, 1, 2}, "0000-01-02"},
                                                              {Date{-5, 1, 2}, "-0005-01-02"},
                                                              {Date{-32768, 1, 1}, "-32768-01-01"}};
    // The first two lie within the file time range and are written in UTC, five and a half hours
    // earlier. The last two lie outside it and are written as local time without a Z, which reads
    // back unchanged.
    const std::vector<std::pair<Value, std::string>> dateTimes = {
        {DateTime{{10000, 1, 1}, {12, 0, 0}}, "10000-01-01T06:30:00.000Z"},
        {DateTime{{30827, 12, 31}, {23, 0, 0}}, "30827-12-31T17:30:00.000Z"},
        {DateTime{{32767, 12, 31}, {23, 59, 59.5}}, "32767-12-31T23:59:59.500"},
        {DateTime{{-5, 1, 2}, {12, 0, 0}}, "-0005-01-02T12:00:00.000"}};
    for (const auto& [type, scriptType, cases] :
         {std::tuple("date", "date", dates), std::tuple("dateTime", "datetime", dateTimes)}) {
        for (const auto& [value, text] : cases) {
            ExpectWritings(type, {{value, text}});
            ExpectReadings(type, scriptType, {{text, value}});
        }
    }
}

// CTest runs these at UTC+05:30 and also west of UTC, at UTC-05:00, where the last hours of a year are
// written in UTC in the next one.
class ValueTextsEastAndWest : public ValueTexts {};

TEST_F(ValueTextsEastAndWest, EveryYearOfTheRuntimeComesBackAsItWent) {
    omitsTypes = true;
    // Besides the ends of the 16-bit year, these surround the places where the form changes: year
    // 0, four digits, and the file time range from 1601 to 30828.
    constexpr std::int16_t kYears[] = {-32768, -5, 0, 1, 999, 1600, 1601, 9999, 10000, 30827, 30828, 32767};
    for (const std::int16_t year : kYears) {
        for (const Value& value : {Value(Date{year, 1, 1}), Value(Date{year, 12, 31})})
            EXPECT_EQ(Receive("date", "xsd:date p", Send("date", "xsd:date p", value)), value);
        // The first and last moments of a year are the ones that a zone moves into another. At
        // UTC-05:00 the end of 9999 is written in the year 10000 and has to come back as 9999.
        for (const Value& value :
             {Value(DateTime{{year, 1, 1}, {0, 0, 0}}), Value(DateTime{{year, 12, 31}, {23, 59, 59.5}})})
            EXPECT_EQ(Receive("datetime", "xsd:dateTime p", Send("datetime", "xsd:dateTime p", value)),
                      value);
    }
}

// A file time reaches from the start of 1601 to 30828-09-14 02:48:05.4775807. A time is written in UTC,
// and read into local time, only when both its local and its UTC moment lie within that range.
TEST_F(ValueTextsEastAndWest, TimesAreMovedBetweenZonesWithinTheFileTimeRange) {
    struct Zone {
        std::chrono::seconds offset;
        // Each is written as its text, and the text is read back into it.
        std::vector<std::pair<Value, std::string>> both;
        // These go one way: writing the value again would not give the same text.
        std::vector<Reading> readings;
    };
    // At UTC+05:30 the range ends at 21:18:05.477Z, which is 02:48:05.477 local time. One
    // millisecond later the local moment is outside, so the value is written without a Z. A text
    // that can't be moved keeps its own clock time and its zone is ignored: 21:19:05-00:01 is read
    // as 21:19:05. At UTC-05:00 the UTC moment is the first to pass the upper end, and the local
    // one the first to pass the lower.
    const Zone zones[] = {
        {std::chrono::minutes(5 * 60 + 30),
         {{DateTime{{30828, 1, 1}, {1, 30, 0}}, "30827-12-31T20:00:00.000Z"},
          {DateTime{{30828, 9, 14}, {2, 48, 5.477}}, "30828-09-13T21:18:05.477Z"},
          {DateTime{{30828, 9, 14}, {2, 48, 5.478}}, "30828-09-14T02:48:05.478"},
          {DateTime{{1601, 1, 1}, {5, 30, 0}}, "1601-01-01T00:00:00.000Z"},
          {DateTime{{1601, 1, 1}, {5, 29, 59.999}}, "1601-01-01T05:29:59.999"}},
         {{"30827-12-31T20:00:00Z", DateTime{{30828, 1, 1}, {1, 30, 0}}},
          {"30828-09-13T21:18:05.478Z", DateTime{{30828, 9, 13}, {21, 18, 5.478}}},
          {"30828-09-14T02:48:05.478Z", DateTime{{30828, 9, 14}, {2, 48, 5.478}}},
          {"30828-09-13T21:19:05-00:01", DateTime{{30828, 9, 13}, {21, 19, 5}}},
          {"1600-12-31T23:59:59.999Z", DateTime{{1600, 12, 31}, {23, 59, 59.999}}}}},
        {std::chrono::hours(-5),
         {{DateTime{{30827, 12, 31}, {23, 59, 59.5}}, "30828-01-01T04:59:59.500Z"},
          {DateTime{{30828, 9, 13}, {21, 48, 5.477}}, "30828-09-14T02:48:05.477Z"},
          {DateTime{{30828, 9, 13}, {21, 48, 5.478}}, "30828-09-13T21:48:05.478"},
          {DateTime{{1601, 1, 1}, {0, 0, 0}}, "1601-01-01T05:00:00.000Z"},
          {DateTime{{1600, 12, 31}, {23, 59, 59.999}}, "1600-12-31T23:59:59.999"}},
         {{"30828-09-14T02:48:05.478Z", DateTime{{30828, 9, 14}, {2, 48, 5.478}}},
          {"1601-01-01T04:59:59.999Z", DateTime{{1601, 1, 1}, {4, 59, 59.999}}},
          {"1601-01-01T05:00:00+00:01", DateTime{{1601, 1, 1}, {5, 0, 0}}}}},
    };
    const auto zone = std::ranges::find(zones, platform::CurrentUtcOffset(), &Zone::offset);
    // This has to stop the test, because the lines below dereference zone.
    ASSERT_NE(zone, std::end(zones)) << "this test runs at UTC+05:30 or at UTC-05:00";
    for (const auto& [value, text] : zone->both) {
        ExpectWritings("dateTime", {{value, text}});
        ExpectReadings("dateTime", "datetime", {{text, value}});
    }
    ExpectReadings("dateTime", "datetime", zone->readings);
}

TEST_F(ValueTexts, TimesAreWrittenInUtcWhenTheyCanBe) {
    // Milliseconds are cut and not rounded, so 59.9996 doesn't become 60. Midnight at the start of
    // 1601 falls in 1600 in UTC and so stays local, as does 30 February, which is no real date to
    // convert.
    ExpectWritings("dateTime", {{DateTime{{2004, 3, 1}, {0, 0, 59.9996}}, "2004-02-29T18:30:59.999Z"},
                                {DateTime{{1600, 6, 1}, {12, 0, 1.5}}, "1600-06-01T12:00:01.500"},
                                {DateTime{{1601, 1, 1}, {0, 0, 0}}, "1601-01-01T00:00:00.000"},
                                {DateTime{{2005, 2, 30}, {12, 0, 0}}, "2005-02-30T12:00:00.000"}});
}

TEST_F(ValueTexts, TimesAreReadIntoLocalTime) {
    const auto june = [](std::int16_t day, Time time) { return DateTime{{2005, 6, day}, time}; };
    // The text's offset is taken off and the local one added: 10:30:15+0545 is 04:45:15 in UTC and
    // 10:15:15 here, and 15:30:15-03:30 passes midnight into 2 June. Without a zone the time is
    // already local, and year 1 is too early to be moved.
    ExpectReadings("dateTime", "datetime",
                   {{"2005-06-01T10:30:15.2504Z", june(1, {16, 0, 15.25})},
                    {"2005-06-01T10:30:15+05:00", june(1, {11, 0, 15})},
                    {"2005-06-01T10:30:15+05", june(1, {11, 0, 15})},
                    {"2005-06-01T10:30:15+0545", june(1, {10, 15, 15})},
                    {"2005-06-01T15:30:15-03:30", june(2, {0, 30, 15})},
                    {"2005-06-01T10:30:15", june(1, {10, 30, 15})},
                    {"0001-01-01T00:00:00Z", DateTime{{1, 1, 1}, {}}}});
    // A time has no date to carry into, so 23:30 in UTC wraps round to 05:00.
    ExpectReadings("time", "time", {{"23:30:00Z", Time{5, 0, 0}}, {"23:30:00", Time{23, 30, 0}}});
    ExpectRefused("dateTime", "datetime", "Invalid dateTime format: ",
                  {"", "2005-06-01", "2005-06-01 10:30:15", "2005-06-01T10:30", "2005-06-01T10:30:15 CET",
                   "2005-06-01T10:30:15+"});
    // Seconds are digits with a fraction at most, so the exponent in 1e9 is refused.
    ExpectRefused("time", "time", "Invalid time format: ", {"10:30", "10:30:1e9", "10:30:15ZZ"});
}

TEST_F(ValueTexts, Blobs) {
    ExpectWritings("base64Binary", {{Blob{}, ""}});
    // White space inside the base64 text is skipped, even in the middle of the data.
    ExpectReadings("base64Binary", "blob", {{"", Blob{}}, {"YWJj\n ZA==", Blob{"abcd"}}});
    ExpectReadings("hexBinary", "blob", {{std::string(2000, 'a'), Blob{std::string(1000, '\xAA')}}});
    // This checks that odd digits are refused, and leaves the wording of the message open.
    EXPECT_TRUE(Read("hexBinary", "blob", "xy").Text().starts_with(Error("")));
}

}  // namespace
}  // namespace vq::soap
