#include "tests/component/adapter_fixture.h"

namespace vq::test {
namespace {

using ModuleLifetime = AdapterTest;

constexpr HostServiceKind kInstallationOrder[] = {HostServiceKind::ServerLog, HostServiceKind::Transaction,
                                                  HostServiceKind::ConnectionCache,
                                                  HostServiceKind::JdbcCache, HostServiceKind::ObjectContext};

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

TEST_F(ModuleLifetime, TakesTheFiveSlotsAndGivesThemBack) {
    OtherLog previous;
    HostSwapServiceProvider(HostServiceKind::ServerLog, &previous);

    LoadModule();
    for (const HostServiceKind kind : kInstallationOrder) {
        HostService* provider = HostGetServiceProvider(kind);
        ASSERT_NE(provider, nullptr);
        EXPECT_NE(provider, &previous);
        EXPECT_EQ(provider->Reserved0(), 1);
        EXPECT_EQ(provider->Reserved1(), 0);
    }

    module_.Unload();
    EXPECT_EQ(HostSwapServiceProvider(HostServiceKind::ServerLog, nullptr), &previous);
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
