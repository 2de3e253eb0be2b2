#include "sdk/component_library.h"

#include "platform/text.h"
#include "standins/libkscl/orb_memory_control.h"
#include "standins/libkscl/repository_control.h"
#include "standins/vqvm/component.h"
#include "tests/component/adapter_fixture.h"

namespace vq::test {
namespace {

using Lines = std::vector<std::string>;

class ComponentLibrary : public AdapterTest {
protected:
    void SetUp() override {
        repository_ = {
            .components = {{"shop/cart", {{"pooling", "true"}, {"note", ""}}}, {"shop/empty", {}}}};
        LoadModule();
    }

    void TearDown() override {
        EXPECT_EQ(repository_.liveReferences, 0);
        EXPECT_EQ(standin::OrbLiveBlocks(), 0U);
    }

    std::unique_ptr<standin::Component> NewKst(const char* text) const {
        const KstComponentInfo info{nullptr, text};
        void* component = module_.Find<NewKstComponent>("new_KstComponent")(&info);
        return std::unique_ptr<standin::Component>(static_cast<standin::Component*>(component));
    }

    // The properties as "name=value;", or "failed".
    std::string PropertiesOf(const char16_t* component) const {
        RepPropertyInfo* properties = nullptr;
        std::uint32_t count = 99;
        const HRESULT result =
            module_.Find<GetKstRepPropertyInfo>("obGetKstRepPropertyInfo")(component, &properties, &count);
        if (result == kFail && !properties && count == 99) return "failed";
        EXPECT_EQ(result, kOk);
        EXPECT_NE(properties, nullptr);

        const HostPtr<RepPropertyInfo[]> array(properties);
        std::string all;
        for (const RepPropertyInfo& property : std::span(properties, count)) {
            const HostPtr<char16_t[]> name(property.name);
            const HostPtr<char16_t[]> value(property.value);
            all += platform::Utf16ToUtf8(name.get()) + '=' + platform::Utf16ToUtf8(value.get()) + ';';
        }
        return all;
    }

    Lines TakeLog() { return std::exchange(repository_.log, {}); }

    standin::RepositoryScript& repository_ = standin::TheRepository();
};

TEST_F(ComponentLibrary, FactoriesAskTheVirtualMachine) {
    const std::unique_ptr<standin::Component> plain(
        static_cast<standin::Component*>(module_.Find<NewVqComponent>("new_VQ_Component")()));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->text, nullptr);

    EXPECT_EQ(std::u16string(NewKst("shop/cart")->text.get()), u"shop/cart");
    EXPECT_EQ(std::u16string(NewKst("")->text.get()), u"");
    ExpectFailureForEachAllocation([this] { return NewKst("shop/cart") != nullptr; });
}

TEST_F(ComponentLibrary, TellsItsVersion) {
    auto* const get = module_.Find<GetKstComponentVersionInfo>("get_KstComponentVersionInfo");
    ASSERT_EQ(get(), get());
    const KstComponentVersionInfo version = *get();
    EXPECT_EQ(std::string(version.productName), "Velloq");
    EXPECT_EQ(std::string(version.versionText), "12.5.2.5583");
    EXPECT_EQ(std::string(version.fullDescription),
              std::string(version.description) + ", version 12.5.2.5583");
    EXPECT_EQ((std::vector<int>{version.major, version.minor, version.maintenance, version.build}),
              (std::vector{12, 5, 2, 5583}));
}

TEST_F(ComponentLibrary, ReadsPropertiesFromTheRepository) {
    EXPECT_EQ(PropertiesOf(u"shop/cart"), "pooling=true;note=;");
    EXPECT_EQ(PropertiesOf(u"shop/empty"), "");
    ExpectFailureForEachAllocation([this] { return PropertiesOf(u"shop/cart") != "failed"; });
    EXPECT_EQ(TakeLog(), Lines());
}

TEST_F(ComponentLibrary, TriesTenTimesWhileTheFailureIsTransient) {
    repository_.lookupFailures.assign(9, KstStatus::Transient);
    EXPECT_EQ(PropertiesOf(u"shop/empty"), "");

    repository_.lookupFailures.assign(10, KstStatus::Transient);
    EXPECT_EQ(PropertiesOf(u"shop/empty"), "failed");
    repository_.lookupFailures.assign(1, KstStatus::CommFailure);
    EXPECT_EQ(PropertiesOf(u"shop/empty"), "failed");
    EXPECT_EQ(TakeLog(), (Lines{R"(Caught CORBA::SystemException: "CORBA::TRANSIENT",(4))",
                                R"(Caught CORBA::SystemException: "CORBA::COMM_FAILURE",(3))"}));
}

TEST_F(ComponentLibrary, LogsWhyALookupFailed) {
    EXPECT_EQ(PropertiesOf(u"shop/none"), "failed");
    EXPECT_EQ(TakeLog(), Lines{"Kestrune::Repository::lookup -- no component named 'shop/none'"});

    repository_.missingError = "IDL:Other:1.0";
    EXPECT_EQ(PropertiesOf(u"shop/none"), "failed");
    EXPECT_EQ(TakeLog(), (Lines{"Kestrune::Repository::lookup -- unknown user exception 'IDL:Other:1.0'",
                                R"(Caught CORBA::SystemException: "CORBA::UNKNOWN",(1))"}));

    for (KstStatus* step : {&repository_.narrowStatus, &repository_.resolveStatus}) {
        *step = KstStatus::CommFailure;
        EXPECT_EQ(PropertiesOf(u"shop/cart"), "failed");
        EXPECT_EQ(TakeLog(), Lines{R"(Caught CORBA::SystemException: "CORBA::COMM_FAILURE",(3))"});
    }
}

}  // namespace
}  // namespace vq::test
