// On Windows these run against the system's own routines, which keeps the POSIX version honest.
#include "platform/variant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vq::platform {
namespace {

using namespace std::string_view_literals;
using std::nullopt;

// Counts references without ever deleting itself, so it can live on the stack and its count can
// still be read after the last release. The count starts at one for the test that declares it.
class CountedObject final : public Unknown {
public:
    HRESULT VQ_CALL QueryInterface(const Guid&, void**) override { return kNoInterface; }
    std::uint32_t VQ_CALL AddRef() override { return ++references; }
    std::uint32_t VQ_CALL Release() override { return --references; }

    std::uint32_t references = 1;
};

// Each case pairs a value with its expected conversion, where nullopt means that the conversion
// must fail. The index is printed on failure, because the cases share one line of code.
template <typename T>
void ExpectConversions(const std::vector<std::pair<Variant, std::optional<T>>>& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].first.template To<T>(), cases[i].second) << i;
}

TEST(Bstr, KeepsItsLengthAndTellsNullFromEmpty) {
    // The sv suffix keeps the null in the middle, so the length is three and the unit at index 3
    // is the terminator.
    const Bstr text(u"a\0b"sv);
    EXPECT_EQ(text.Text(), u"a\0b"sv);
    EXPECT_EQ(text.Text().data()[3], 0);
    // An empty string is still a string, while a default Bstr is null, though both read as empty
    // text.
    EXPECT_TRUE(Bstr(u""));
    EXPECT_FALSE(Bstr());
    EXPECT_EQ(Bstr().Text(), u"");
}

TEST(SafeArray, ShowsItsElementsOnlyAsWhatTheyAre) {
    const std::uint8_t bytes[] = {1, 0, 255};
    const SafeArray blob = SafeArray::OfBytes(bytes);
    EXPECT_TRUE(std::ranges::equal(blob.View().Bytes(), bytes));
    // Bytes are not stored as variants, so there is no element to point to, and a view of the
    // wrong type is empty instead of reinterpreting the memory.
    EXPECT_EQ(blob.At(0), nullptr);
    EXPECT_TRUE(blob.View().Int32s().empty());

    const SafeArray row = SafeArray::Of({7, u"seven"});
    EXPECT_EQ(row.At(1)->Text(), u"seven");
    EXPECT_EQ(row.At(2), nullptr);
    EXPECT_TRUE(row.View().Bytes().empty());

    // An array without bytes still exists and keeps its type, unlike a default SafeArray.
    EXPECT_TRUE(SafeArray::OfBytes({}));
    EXPECT_EQ(Variant(SafeArray::OfBytes({})).Type(), VarType::ByteArray);
    EXPECT_EQ(SafeArray().At(0), nullptr);
}

TEST(Variant, ACopyOutlivesTheOriginal) {
    const std::int32_t numbers[] = {-1, 5};
    // Builds the value afresh at each call, so the comparison below is with contents that share no
    // memory with the copy.
    const auto make = [&] {
        return Variant(SafeArray::Of({u"text", SafeArray::OfInt32s(numbers), {}, 1.5}));
    };
    Variant original = make();
    const Variant copy = original;
    // Frees the original's string and nested arrays, which a shallow copy would still point to.
    original = {};
    EXPECT_EQ(copy, make());
    EXPECT_EQ(copy.Array().At(1)->Array().Int32s()[1], 5);
    // Differs only inside the nested array, so equality has to look that deep.
    EXPECT_NE(copy, Variant(SafeArray::Of({u"text", SafeArray::OfInt32s({}), {}, 1.5})));
}

TEST(Variant, HoldsOneReferenceToAnObject) {
    CountedObject object;
    {
        const SafeArray array = SafeArray::Of({Variant::Object(&object)});
        const SafeArray copy(array.View());
        // One reference is the test's own, and the array and its copy hold one each; the temporary
        // variant has already given its own back.
        EXPECT_EQ(object.references, 3U);
    }
    EXPECT_EQ(object.references, 1U);
    // Object adds a reference and detaching hands it to the caller without a release, so the count
    // goes from 1 to 2.
    EXPECT_EQ(Variant::Object(&object).DetachObject(), &object);
    EXPECT_EQ(object.references, 2U);
}

TEST(Variant, ADecimalOfAnotherComponentSurvivesCopiesAndMoves) {
    // The layout of a Windows DECIMAL inside a VARIANT: the type 14, a scale of 1 with the sign
    // bit 0x80 above it, three zero words, then the digits 15, which makes -1.5. Scale and sign
    // lie where other types have reserved words, so copying only the usual value field would lose
    // them.
    const std::uint16_t minusOneAndAHalf[8] = {14, 0x8001, 0, 0, 15};
    Variant received;
    std::memcpy(static_cast<void*>(&received), minusOneAndAHalf, sizeof minusOneAndAHalf);
    Variant copy = received;
    Variant moved;
    moved = std::move(copy);
    EXPECT_EQ(std::memcmp(static_cast<const void*>(&moved), minusOneAndAHalf, sizeof minusOneAndAHalf), 0);
}

// Halves round to the even neighbour, so 2.5 gives 2 and -3.5 gives -4. True is -1, as in a
// VARIANT_BOOL, and an empty variant counts as 0 where null and empty text fail.
TEST(Variant, ConvertsToIntegersThatFit) {
    ExpectConversions<std::int16_t>({{{}, 0},
                                     {true, -1},
                                     {32767, 32767},
                                     {32768, nullopt},
                                     {2.5, 2},
                                     {-3.5, -4},
                                     {u" +12 ", 12},
                                     {u"12.6", 13},
                                     {u"1e3", 1000},
                                     {u"12x", nullopt},
                                     {u"", nullopt},
                                     {1e300, nullopt},
                                     {Variant::Null(), nullopt},
                                     {SafeArray::Of({1}), nullopt}});
    ExpectConversions<std::uint32_t>({{u"4294967295", 4294967295U}, {-1, nullopt}});
    // The first number is one beyond 2 to the power 53 in size, which a double cannot hold, so
    // going through a double would change its last digit.
    ExpectConversions<std::int64_t>({{u"-9007199254740993", -9007199254740993}, {UINT64_MAX, nullopt}});
    ExpectConversions<std::uint64_t>({{u"18446744073709551615", UINT64_MAX}, {u"-1", nullopt}});
}

TEST(Variant, ConvertsToRealsAndBooleans) {
    ExpectConversions<double>({{3, 3.0}, {0.5F, 0.5}, {u"-2.25E2", -225.0}, {u"nan", nullopt}});
    // The largest float is about 3.4e38, so 1e39 has to fail and not become infinity.
    ExpectConversions<float>({{0.25, 0.25F}, {1e39, nullopt}});
    ExpectConversions<bool>(
        {{{}, false}, {2, true}, {0.0, false}, {u"TRUE", true}, {u"0", false}, {u"Y", nullopt}});
}

TEST(Variant, ConvertsToText) {
    // The sum 0.1 + 0.2 is 0.30000000000000004 as a double, so the text must be rounded to fewer
    // digits. A float needs fewer still, since 0.1F widened to a double shows its error from the
    // ninth decimal on.
    const std::pair<Variant, std::optional<std::u16string>> cases[] = {
        {{}, u""},
        {-42, u"-42"},
        {UINT64_MAX, u"18446744073709551615"},
        {true, u"-1"},
        {0.1 + 0.2, u"0.3"},
        {0.1F, u"0.1"},
        {1e20, u"1E+20"},
        {Variant::Null(), nullopt},
        {SafeArray::OfBytes({}), nullopt},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ToText(), text);
}

}  // namespace
}  // namespace vq::platform
