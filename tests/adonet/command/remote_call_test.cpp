// Remote procedure calls over a scripted bridge. Every buffer is exactly as large as its value.

#include "tests/adonet/command/remote_call.h"

#include <array>
#include <cstring>

#include "tests/adonet/command/scripted_results.h"

namespace vq::test {
namespace {

using enum HostColumnType;

// Turns an argument into an array of three elements, the second of which is null.
template <typename Element>
class ArrayArgument {
public:
    ArrayArgument(Pool pool, BindArgument& argument, const std::array<Element, 3>& elements)
        : argument_(argument) {
        // The argument gives up its old value and takes over the new buffer, which release hands
        // to it.
        pool.Free(argument.value);
        argument.value =
            std::memcpy(pool.New<std::byte>(sizeof elements).release(), &elements, sizeof elements);
        // This is the length of one element, not of the whole array.
        argument.length = sizeof(Element);
        argument.indicator = kValueIndicator;
        argument.isArray = 1;
        argument.elementCount = 3;
        // Points into this object, so it must stay where it is and live until the call is over.
        argument.elementIndicators = indicators_.data();
    }

    std::optional<Element> operator[](std::size_t index) const {
        if (indicators_.at(index) == kNullElement) return std::nullopt;
        // Reads through the argument each time, so that what the call has written there is seen.
        return static_cast<const Element*>(argument_.value)[index];
    }

private:
    BindArgument& argument_;
    std::array<std::uint16_t, 3> indicators_ = {kValueElement, kNullElement, kValueElement};
};

TEST(RemoteCalls, SendDirectionCodeAndValue) {
    ScriptedDb db(kSqlServer, "DelimitIdentifier=1");
    const ArgumentBlock returnValue(db.GetPool(), {{Int32, "1"}});
    const ArgumentBlock arguments(
        db.GetPool(), {{Int16, "2"}, {VarChar, "1.50", true}, {Date, std::nullopt}, {VarChar, "2.5"}});
    arguments[0].indicator = -2;  // only -1 is a null here
    arguments[1].isFixedBuffer = 1;
    arguments[3].hostType = HostTypeField(Decimal);  // a text here
    // The return value comes first in the row, then the one output. The 3 after the row is the
    // number of rows affected.
    db.bridge.Answer(Slot::ExecuteRpc, {Row({42, u"123.456"}), 3});

    EXPECT_EQ(CallRemotely(db, "\"dbo\".\"p\"", arguments, &returnValue[0]), ReturnCode::Success);
    // Each group holds direction, code and value, with 2 for the return value, 1 for an output and
    // 0 for an input. The delimiters are gone from the name.
    EXPECT_EQ(
        db.bridge.TakeLog(),
        Log{"ExecuteRpc('dbo.p', [2, 14, empty, 0, 16, int16(2), 1, 8, '1.50', 0, 23, empty, 0, 8, '2.5'])"});
    EXPECT_EQ(returnValue.Value(0), "42");
    // The buffer was made for "1.50", so four characters of "123.456" fit.
    EXPECT_EQ(arguments.Value(1), "123.") << "a fixed buffer is not replaced";
    EXPECT_EQ(db.Ask(FunctionCode::GetRowCount), 3);

    CallRemotely(db, "p", ArgumentBlock(db.GetPool(), {}));
    EXPECT_EQ(db.bridge.TakeLog(), Log{"ExecuteRpc('p', null)"});
}

TEST(RemoteCalls, CopyEachOutputBack) {
    // Each case has the value before the call, the bridge's answer and the value afterwards. A
    // longer text or blob gets a larger buffer. The old fraction of the time must be cleared,
    // since the answer has none. A text for a blob leaves the argument as it was, but 256 for a
    // TinyInt is an error.
    const std::tuple<HostColumnType, std::string, Variant, std::string> kCases[] = {
        {TinyInt, "1", 255, "255"},
        {UInt16, "1", 65535, "65535"},
        {UInt32, "1", u"4294967295", "4294967295"},
        {UInt64, "1", u"18446744073709551615", "18446744073709551615"},
        {Boolean, "0", true, "1"},
        {Double, "1", 2.5, "2.5"},
        {Time, "01:02:03.000004", u"10:20:30", "10:20:30"},
        {VarChar, "a", u"much longer  ", "much longer"},
        {RowVersion, "a", u"0x0001", "0x0001"},
        {Money, "1.00", u"22.500", "22.5"},
        {Blob, "01", Bytes({1, 2, 3}), "010203"},
        {Blob, "0102", Bytes({}), ""},
        {Blob, "0102", u"no bytes", "0102"},
        {Int32, "1", Variant::Null(), "NULL"},
        {TinyInt, "1", 256,
         "999 A value from the database does not fit the datatype of its column or argument."},
    };
    ScriptedDb db(kSqlServer, "TrimSpaces=1");
    for (const auto& [type, before, output, expected] : kCases) {
        // The input comes first, while the answer has a value for the output alone, so inputs must
        // be skipped when values are copied back.
        const ArgumentBlock arguments(db.GetPool(), {{Int32, "0"}, {type, before, true}});
        db.bridge.Answer(Slot::ExecuteRpc, {Row({output})});
        const bool succeeded = CallRemotely(db, "p", arguments) == ReturnCode::Success;
        EXPECT_EQ(succeeded ? arguments.Value(1).value_or("NULL") : Outcome(db), expected);
    }
}

TEST(RemoteCalls, CarryArraysBothWays) {
    using Word = std::array<char16_t, 3>;
    ScriptedDb db(kOracle);
    const ArgumentBlock arguments(
        db.GetPool(), {{TinyInt, "0", true}, {VarChar, "", true}, {Int64, "0", true}, {Int32, "0"}});
    const ArrayArgument<std::uint8_t> bytes(db.GetPool(), arguments[0], {1, 2, 3});
    const ArrayArgument<Word> words(db.GetPool(), arguments[1], {Word{u"ab"}, Word{u"cd"}, Word{u"e"}});
    const ArrayArgument<std::int64_t> numbers(db.GetPool(), arguments[2], {4, 5, 6});
    arguments[3].isArray = 1;  // without elements
    // The first array gets a null where a value was and a value where the null was. The second
    // brings one text too few and one too long for its element. The third argument gets no array
    // at all.
    db.bridge.Answer(Slot::ExecuteRpc, {Row({Row({{}, 8, 9}), Row({u"x", u"long"}), u"no array"})});

    EXPECT_EQ(CallRemotely(db, "p", arguments), ReturnCode::Success);
    // Elements that are null go out as empty whatever their buffer holds, so "cd" is not sent. The
    // 64-bit numbers travel as texts, and the array without elements is sent as one empty value.
    EXPECT_EQ(db.bridge.TakeLog(),
              Log{"ExecuteRpc('p', [1, 19, [uint8(1), empty, uint8(3)], 1, 1, ['ab', empty, 'e'], "
                  "1, 20, ['4', empty, '6'], 0, 14, empty])"});
    EXPECT_EQ(std::tuple(bytes[0], bytes[1], bytes[2]), std::tuple(std::nullopt, 8, 9));
    // An element has room for three characters with the closing zero, so "long" becomes "lo". The
    // element without an answer becomes null.
    EXPECT_EQ(std::tuple(words[0], words[1], words[2]), std::tuple(Word{u"x"}, Word{u"lo"}, std::nullopt));
    // An answer that is no array makes the whole argument null.
    EXPECT_EQ(+arguments[2].indicator, kNullIndicator);
}

TEST(RemoteCalls, RefuseAnArrayOfBlobs) {
    ScriptedDb db(kOracle);
    const ArgumentBlock arguments(db.GetPool(), {{Blob, ""}});
    const ArrayArgument<HostBlob> blobs(db.GetPool(), arguments[0], {});
    CallRemotely(db, "p", arguments);
    EXPECT_EQ(Outcome(db), "999 An array of blobs cannot be passed to a procedure.");
    // The call is refused before the bridge is asked for anything.
    EXPECT_EQ(db.bridge.TakeLog(), Log{});
}

}  // namespace
}  // namespace vq::test
