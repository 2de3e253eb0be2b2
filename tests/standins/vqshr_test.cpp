/*
 * Checks the shared services for native database code: memory pools, lists, sorted tables,
 * parameter parsing, statement buffers, conversion of texts, dates and decimals, and
 * reference-counted collections. The fixture ties a request to a pool, and what a service
 * allocates there has to be given back through the matching call. Misuse is recorded as a fault,
 * and TakeFaults returns the faults in the order in which they occurred.
 */
#include <gmock/gmock.h>

#include "platform/text.h"
#include "sdk/db_request.h"
#include "sdk/db_values.h"
#include "sdk/host_collection.h"
#include "sdk/host_memory.h"
#include "tests/support/host_memory_check.h"

namespace vq::standin {
namespace {

using testing::ElementsAre;

class SharedServices : public testing::Test {
protected:
    SharedServices() { request_.pool = pool_.handle; }

    // The items of a DBParm text, each as "name|text|integer|boolean".
    std::vector<std::string> Parsed(std::u16string text) {
        request_.dbParm = text.data();
        HostList* list = nullptr;
        std::vector<std::string> items;
        // Names and texts are copied into strings here because the list is freed before the
        // function returns. A missing text is shown as null, to tell it from an empty one.
        for (const DBParmNode& node : ListRange<DBParmNode>(HostParseDBParms(&request_, &list)))
            items.push_back(platform::Utf16ToUtf8(node.name) + '|' +
                            platform::Utf16ToUtf8(node.text ? node.text : u"null") + '|' +
                            std::to_string(node.integer) + '|' + std::to_string(HostDBParmBool(&node)));
        HostFreeDBParms(&request_, list);
        return items;
    }

    // Declared first and so destroyed last, after the pools. pool_ takes its handle from memory_,
    // so those two must keep their order as well.
    test::HostMemoryCheck check_;
    MemoryPool memory_;
    Pool pool_{memory_.Handle()};
    DbRequest request_{};
};

TEST_F(SharedServices, MisuseOfMemoryIsReported) {
    void* block = HostPoolAlloc(pool_.handle, 8, 0);
    // HostMemFree is the wrong way to free a block of this pool, so the block stays allocated and
    // the next call frees it properly. The third call then finds nothing to free.
    HostMemFree(block);
    HostPoolFree(pool_.handle, block);
    HostPoolFree(pool_.handle, block);

    HostList* list = HostListCreate(pool_.handle, 0);
    HostListDestroy(list);
    EXPECT_EQ(HostListFirst(list), nullptr);

    {
        const MemoryPool leaky;
        block = HostPoolAlloc(leaky.Handle(), 8, 0);
        EXPECT_EQ(leaky.LiveBlocks(), 1U);
    }
    // The pool reports the block left in it but does not free it, so that is done here.
    std::free(block);

    EXPECT_THAT(TakeFaults(), ElementsAre("free into the wrong pool", "free of a block that is not allocated",
                                          "use of a stale handle", "1 block(s) left in a pool"));
}

TEST_F(SharedServices, AServiceKindWithoutASlotIsReported) {
    const auto unknown = static_cast<HostServiceKind>(6);
    EXPECT_EQ(HostSwapServiceProvider(unknown, nullptr), nullptr);
    EXPECT_EQ(HostGetServiceProvider(static_cast<HostServiceKind>(0)), nullptr);
    EXPECT_THAT(TakeFaults(),
                ElementsAre("a service provider of unknown kind 6", "a service provider of unknown kind 0"));
}

TEST_F(SharedServices, ListWalkGoesOnAfterADeletion) {
    PoolList<int> numbers(pool_);
    for (int number : {1, 2, 3, 4}) numbers.Append() = number;
    // Deleting the current item must leave the walk able to reach the next one: 1 and 2 go in
    // succession, 3 stays, and 4 is still reached and deleted.
    for (const int number : numbers.Items())
        if (number != 3) HostListDeleteCurrent(numbers.Get());
    EXPECT_THAT(ItemsOf<int>(numbers.Get()), ElementsAre(testing::Pointee(3)));
}

const char16_t* VQ_CALL Itself(const void* item) {
    // The item is its own key, so the tables below hold pointers straight into the array of keys.
    return static_cast<const char16_t*>(item);
}

TEST_F(SharedServices, SortedTableFindsEqualKeysInOrderOfInsertion) {
    char16_t keys[][4] = {u"b", u"A", u"B", u"c"};
    HostSortedTable* all = HostSortedTableCreate(kSortedByText, Itself, false, 0, pool_.handle, 0);
    HostSortedTable* unique = HostSortedTableCreate(kSortedByText, Itself, true, 0, pool_.handle, 0);
    for (char16_t* key : keys) {
        EXPECT_EQ(HostSortedTableInsert(all, key), kOk);
        // Keys are compared without regard to case, so B meets the b that is already in the unique
        // table and is turned away with kFalse.
        EXPECT_EQ(HostSortedTableInsert(unique, key), key == keys[2] ? kFalse : kOk);
    }
    EXPECT_EQ(HostSortedTableFirst(all), keys[1]);
    // FindFirst starts a search and FindNext continues it, giving b and then B as they were
    // inserted. Pointers are compared, so the two equal keys can be told apart.
    EXPECT_EQ(HostCatalogFindFirst(all, u"b"), keys[0]);
    EXPECT_EQ(HostCatalogFindNext(all, u"b"), keys[2]);
    EXPECT_EQ(HostCatalogFindNext(all, u"b"), nullptr);
    HostSortedTableDestroy(all);
    HostSortedTableDestroy(unique);
}

TEST_F(SharedServices, ParsesDBParmTexts) {
    // Spaces around a value are dropped but kept inside quotes, doubled quotes become one, and the
    // empty entry between two commas is skipped. D has an empty text, while E, without an equals
    // sign, has none. Both 12 and Yes count as true.
    EXPECT_THAT(Parsed(u" A = 12 ,B='x,''y'' ',,C=\"Yes\",D=,E"),
                ElementsAre("A|12|12|1", "B|x,'y' |0|0", "C|Yes|0|1", "D||0|0", "E|null|0|0"));
    EXPECT_EQ(request_.returnCode, ReturnCode::Success);

    // The well-formed A is not returned either: an error in a later entry discards the whole list.
    EXPECT_THAT(Parsed(u"A=1,B='open"), ElementsAre());
    EXPECT_EQ(platform::ViewOf(request_.messageText), u"The DBParm value of B is badly quoted.");

    test::ExpectFailureForEachAllocation([this] { return !Parsed(u"A=1,B=2").empty(); });
}

TEST_F(SharedServices, StatementBufferGrowsAndHandsOnWholeStatements) {
    SqlTextBuffer* buffer = nullptr;
    ASSERT_TRUE(HostSqlBufferOpen(&request_, 1, 0, 0, &buffer));
    for (int piece = 0; piece < 5; ++piece) {
        // Five pieces of 120 characters make the 600 checked below. The position is read from the
        // buffer again in each round, since making room for more may change it.
        buffer->position = std::fill_n(buffer->position, kSqlPieceLength, u'x');
        ASSERT_TRUE(HostSqlBufferSync(&request_, SqlSync::MoreFollows, buffer));
    }
    HostSqlBufferSync(&request_, SqlSync::EndOfStatement, buffer);
    HostSqlBufferEmit(&request_, buffer);
    // The second statement overwrites the buffer from its start, so the first must have been
    // copied when it was emitted.
    platform::CopyTruncated({buffer->start, buffer->end}, u"second");
    HostSqlBufferEmit(&request_, buffer);
    EXPECT_EQ(int{buffer->statementCount}, 2);
    HostSqlBufferClose(&request_, buffer);

    EXPECT_THAT(ItemsOf<char16_t>(request_.statementList),
                ElementsAre(std::u16string(600, u'x'), std::u16string(u"second")));
    HostSqlDiscard(&request_);
}

TEST_F(SharedServices, BuildsAndConvertsTexts) {
    PoolText owned = pool_.Copy(u" it's  ");
    char16_t* text = owned.get();
    HostTrimSpaces(text, TrimMode::Trailing);
    EXPECT_EQ(platform::ViewOf(text), u" it's");
    HostTrimSpaces(text, TrimMode::BothEnds);

    char16_t* escaped = nullptr;
    EXPECT_EQ(platform::ViewOf(HostEscapeSqlLiteral(&request_, text, &escaped)), u"it''s");
    pool_.Free(escaped);

    char narrow[4];
    // Without a target the call returns the length needed. narrow is not initialised, so the
    // terminator after abc has to come from the next call.
    EXPECT_EQ(HostWideToMultiByte(nullptr, u"abcdef", 0), 6);
    EXPECT_EQ(HostWideToMultiByte(narrow, u"abcdef", 3), 3);
    EXPECT_STREQ(narrow, "abc");
}

TEST_F(SharedServices, FormatsDatesAndTimes) {
    // The year counts from 1900 and the month from 0, so 99 and 1 mean February 1999.
    const HostDateTime value{
        .microsecond = 45600, .year = 99, .month = 1, .day = 3, .hour = 4, .minute = 5, .second = 6};
    // In a format mm is the month after yyyy but the minute after hh. Quoted parts are copied as
    // they stand, and a backslash makes a quote literal. The 45600 microseconds are cut to 045,
    // not rounded to 046.
    const std::pair<const char16_t*, std::u16string_view> cases[] = {
        {uR"(\'yyyy-mm-dd hh:mm:ss.fff\')", u"'1999-02-03 04:05:06.045'"},
        {uR"('{d '\'yyyy-mm-dd\'' }')", u"{d '1999-02-03' }"},
        {u"D/M/YY", u"3/2/99"},
    };
    CompiledDateTimeFormat format;
    for (const auto& [text, expected] : cases) {
        char16_t out[kDateTimeTextCapacity];
        ASSERT_EQ(HostCompileDateTimeFormat(&format, text, kDateTimeTextCapacity), 0);
        HostFormatDateTime(out, kDateTimeTextCapacity, &format, &value, 0);
        EXPECT_EQ(out, expected);
    }
    EXPECT_NE(HostCompileDateTimeFormat(&format, u"'open", kDateTimeTextCapacity), 0);
}

TEST_F(SharedServices, DecimalsAreExactOrRefused) {
    // Up to 18 digits are held. 999999999999999999.000 fits once its final zeros are dropped,
    // while -0012.50 has room to keep its zero. The next two numbers need 19 digits and are
    // refused, not rounded.
    const std::pair<const char16_t*, std::u16string_view> cases[] = {
        {u"-0012.50", u"-12.50"},
        {u".05", u"0.05"},
        {u"1.5E3", u"1500"},
        {u"25e-3", u"0.025"},
        {u"999999999999999999.000", u"999999999999999999"},
        {u"1000000000000000000", u"refused"},
        {u"0.1234567890123456789", u"refused"},
        {u"1,5", u"refused"},
        {u"", u"refused"},
    };
    for (const auto& [text, expected] : cases) {
        HostDecimal decimal;
        char16_t out[kDecimalTextCapacity] = u"refused";
        // out starts as refused and keeps that text when the conversion returns false.
        if (HostTextToDecimal(&decimal, text)) HostDecimalToText(out, &decimal);
        EXPECT_EQ(out, expected);
    }
}

TEST_F(SharedServices, CollectionHoldsAReferenceToEachItem) {
    HostCollection* outer = nullptr;
    HostCollection* item = nullptr;
    ASSERT_EQ(HostCreateCollection(&outer), kOk);
    ASSERT_EQ(HostCreateCollection(&item), kOk);
    outer->Add(item);
    // The collection took a reference of its own in Add, so one remains after the test gives up
    // its own.
    EXPECT_EQ(item->Release(), 1U);

    HostEnumerator* enumerator = nullptr;
    Unknown* fetched[2] = {};
    std::uint32_t count = 0;
    outer->Enumerate(&enumerator);
    // Two items are asked for and one exists, so the answer is kFalse with a count of 1.
    EXPECT_EQ(enumerator->Next(2, fetched, &count), kFalse);
    EXPECT_EQ(count, 1U);
    enumerator->Release();

    // fetched[0] carries its own reference, so the item outlives its removal and is destroyed by
    // the Release that follows.
    EXPECT_EQ(outer->Remove(fetched[0]), kOk);
    EXPECT_EQ(fetched[0]->Release(), 0U);
    outer->Release();
}

}  // namespace
}  // namespace vq::standin
