/*
 * Calls the module's profile routine directly, with no page open, and checks its answers and the
 * fields it fills in. The fixture creates a setup object before each test and destroys it
 * afterwards. A single info_ goes through the calls of a test and carries results from one to the
 * next, so a page has to be described before its keys are used.
 */
#include "platform/text.h"
#include "tests/adonet/profile/profile_dialog.h"

namespace vq::test {
namespace {

using enum ProfileRequest;

class ProfileEntry : public ProfileTest {
protected:
    // The answer is -1 here, where creation works, and also in the test where its allocation
    // fails, so -1 does not tell the two apart.
    void SetUp() override { EXPECT_EQ(Call(CreateSetup), -1); }
    void TearDown() override { EXPECT_EQ(Call(DestroySetup), -1); }

    std::int32_t Call(ProfileRequest request, std::int32_t index = 0) {
        info_.index = index;
        return module_.Find<ProfileRoutine>(kProfileRoutineName)(request, &info_);
    }

    ProfileInfo info_ = {};
};

TEST_F(ProfileEntry, DescribesFivePages) {
    // Each row holds resourceId, pageTag, firstControlId and keyCount, in the order in which they
    // are compared below.
    const std::array<std::int32_t, 4> pages[] = {{9, 542, 8000, 14},
                                                 {104, 542, 8050, 9},
                                                 {105, 542, 8100, 6},
                                                 {103, 542, 8150, 8},
                                                 {8200, 542, 8201, 3}};
    for (std::int32_t number = 0; number < 5; ++number) {
        EXPECT_EQ(Call(DescribePage, number), number);
        EXPECT_EQ((std::array{info_.resourceId, info_.pageTag, info_.firstControlId, info_.keyCount}),
                  pages[number]);
    }
    EXPECT_EQ(Call(DescribePage, 5), -1);
    EXPECT_EQ(Call(DescribePage, -1), -1);
    // The two refused numbers left info_ as page 4 had filled it in.
    EXPECT_EQ(info_.resourceId, 8200);

    EXPECT_EQ(Call(GetTitle), 110);
    EXPECT_EQ(info_.resourceId, 110);
    EXPECT_EQ(Call(GetDisplayName), 111);
    EXPECT_EQ(Call(ProfileRequest{9}), -1);
}

TEST_F(ProfileEntry, CompletesAKeyByItsName) {
    Call(DescribePage, 2);
    // Taken before info_.keys is pointed at the test's own entry, after which the page's keys
    // cannot be reached through info_.
    ProfileRoutine* isolationHandler = info_.keys[1].handler;
    ProfileKey entry = {.name = u"isolation"};
    info_.keys = &entry;
    // FindKey matches "isolation" with the key "Isolation", whatever the case, and fills in the
    // rest of the entry. The control is 8101 because the key has index 1 on the page whose first
    // control is 8100.
    EXPECT_EQ(Call(FindKey), -1);
    EXPECT_EQ(info_.resourceId, -1);
    EXPECT_EQ(entry.dialogId, 105);
    EXPECT_EQ(entry.controlId, 8101);
    EXPECT_EQ(entry.kind, ProfileKeyKind::Text);
    EXPECT_TRUE(entry.handler && entry.handler == isolationHandler);

    platform::CopyTruncated(entry.name, u"Isolated");
    // An unknown name is answered with 5 and clears what the earlier find had put into the entry.
    EXPECT_EQ(Call(FindKey), 5);
    EXPECT_EQ(entry.controlId, -1);
    EXPECT_FALSE(entry.handler);
}

TEST_F(ProfileEntry, RefusesAKeyOutsideThePageOrWithoutAHandler) {
    const standin::MemoryPool pool;
    ProfileSession session = {.pool = pool.Handle()};
    ProfileContext context = {&session};
    info_.context = &context;
    Call(DescribePage, 2);
    // Page 2 has six keys, 0 to 5. Key 1 has a handler; 0 is on the page but has none, and 6 is
    // the first index past the end.
    EXPECT_EQ(Call(ShowValue, 1), 0);
    // 12 and -22 would be keys of other pages that do have handlers.
    for (const std::int32_t index : {0, 6, 12, -22}) EXPECT_EQ(Call(ShowValue, index), -1) << index;
}

TEST_F(ProfileEntry, AFailedCreationLeavesNoObjectAndLeaksNoEarlierOne) {
    // SetUp has already made an object, and this second creation gets no memory at all. Afterwards
    // the requests in the loop answer -1, as they have no object to work on, while GetDisplayName
    // needs none.
    standin::FailAllocationAfter(0);
    EXPECT_EQ(Call(CreateSetup), -1);
    for (const ProfileRequest request : {ReadValue, DescribePage, GetTitle, FindKey})
        EXPECT_EQ(Call(request), -1);
    EXPECT_EQ(Call(GetDisplayName), 111);
}

}  // namespace
}  // namespace vq::test
