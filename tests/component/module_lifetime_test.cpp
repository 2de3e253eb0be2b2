#include <map>
#include <vector>

#include "standins/vqshr/control.h"
#include "tests/component/adapter_fixture.h"

namespace vq::test {
namespace {

using ModuleLifetime = AdapterTest;

using Kinds = std::vector<HostServiceKind>;

// The log is the first to come and the last to go.
const Kinds kInstallationOrder = {HostServiceKind::ServerLog, HostServiceKind::Transaction,
                                  HostServiceKind::ConnectionCache, HostServiceKind::JdbcCache,
                                  HostServiceKind::ObjectContext};
const Kinds kRemovalOrder = {HostServiceKind::Transaction, HostServiceKind::ConnectionCache,
                             HostServiceKind::JdbcCache, HostServiceKind::ObjectContext,
                             HostServiceKind::ServerLog};

struct OtherLog final : ServerLogService {
    std::u16string lastLine;

    void VQ_CALL Destroy() override {
        ADD_FAILURE() << "the module destroyed a provider that is not its own";
    }

    std::int32_t VQ_CALL Log(const char16_t* text) override {
        lastLine = text;
        return 1;
    }
};

TEST_F(ModuleLifetime, TakesTheFiveSlotsAndGivesThemBackInOrder) {
    std::map<HostServiceKind, OtherLog> previous;
    for (const HostServiceKind kind : kInstallationOrder) HostSwapServiceProvider(kind, &previous[kind]);
    standin::TakeServiceSwaps();

    LoadModule();
    EXPECT_EQ(standin::TakeServiceSwaps(), kInstallationOrder);
    for (const HostServiceKind kind : kInstallationOrder) {
        HostService* provider = HostGetServiceProvider(kind);
        ASSERT_NE(provider, nullptr);
        EXPECT_NE(provider, &previous[kind]);
        EXPECT_EQ(provider->Reserved0(), 1);
        EXPECT_EQ(provider->Reserved1(), 0);
    }

    module_.Unload();
    EXPECT_EQ(standin::TakeServiceSwaps(), kRemovalOrder);
    for (const HostServiceKind kind : kInstallationOrder)
        EXPECT_EQ(HostSwapServiceProvider(kind, nullptr), &previous[kind]);
}

TEST_F(ModuleLifetime, EmptySlotsAreEmptyAgainAfterUnload) {
    LoadModule();
    module_.Unload();
    for (const HostServiceKind kind : kInstallationOrder) EXPECT_EQ(HostGetServiceProvider(kind), nullptr);
}

TEST_F(ModuleLifetime, ProviderWithoutMemoryLeavesOnlyItsSlotEmpty) {
    for (std::size_t starved = 0; starved < std::size(kInstallationOrder); ++starved) {
        standin::FailAllocationAfter(starved);
        LoadModule();
        for (const HostServiceKind kind : kInstallationOrder)
            EXPECT_EQ(HostGetServiceProvider(kind) == nullptr, kind == kInstallationOrder[starved]);
        module_.Unload();
    }
}

TEST_F(ModuleLifetime, TextLinesGoToTheCurrentLogUntilTheModuleIsUnloaded) {
    LoadModule();
    OtherLog other;
    HostService* own = HostSwapServiceProvider(HostServiceKind::ServerLog, &other);
    standin::WriteTextLine(std::string(2000, 'x').c_str());
    EXPECT_EQ(other.lastLine, std::u16string(1025, u'x'));

    HostSwapServiceProvider(HostServiceKind::ServerLog, nullptr);
    EXPECT_TRUE(standin::WriteTextLine("dropped"));
    HostSwapServiceProvider(HostServiceKind::ServerLog, own);

    module_.Unload();
    EXPECT_FALSE(standin::WriteTextLine("too late"));
}

}  // namespace
}  // namespace vq::test
