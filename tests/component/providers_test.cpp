#include <thread>

#include "sdk/server_contexts.h"
#include "tests/component/adapter_fixture.h"

namespace vq::test {
namespace {

class Providers : public AdapterTest {
protected:
    static TransactionService& Transactions() {
        return Provider<TransactionService>(HostServiceKind::Transaction);
    }
    static ObjectContextService& Context() {
        return Provider<ObjectContextService>(HostServiceKind::ObjectContext);
    }
    static ServerLogService& Log() { return Provider<ServerLogService>(HostServiceKind::ServerLog); }

    static std::vector<int> EveryTransactionAnswer() {
        TransactionService& service = Transactions();
        return {service.CompleteWork(),   service.RollbackWork(),  service.ContinueWork(),
                service.DisallowCommit(), service.InTransaction(), service.IsRollbackOnly()};
    }

    static std::vector<int> EveryCacheAnswer() {
        return {Cache().GetCacheByName(1, 2),
                Cache().GetCacheByUser(1, 2, 3, 4, 5),
                Cache().GetConnection(1, 2, 3, 4, 5, 6, 7, 8),
                Cache().GetConnectionForce(1, 2, 3, 4, 5, 6, 7),
                Cache().GetProxyConnection(1, 2, 3, 4, 5, 6, 7, 8),
                Cache().ReleaseConnection(1, 2, 3, 4, 5, 6, 7)};
    }
};

TEST_F(Providers, VotesAndQuestionsReachTheTransactionManager) {
    standin::CallRecord& server = LoadServerLibrary("server/libksdispatch.dll");
    LoadModule();
    server.answer = 0xFF;
    EXPECT_EQ(EveryTransactionAnswer(), (std::vector{1, 1, 1, 1, -1, -1}));
    EXPECT_EQ(server.TakeCalls(),
              "KstCompleteWork() KstRollbackWork() KstContinueWork() KstDisallowCommit() KstInTransaction() "
              "KstIsRollbackOnly() ");
}

TEST_F(Providers, WhatAnOlderServerLacksIsReportedAsNotDone) {
    LoadServerLibrary("old_server/libksdispatch.dll");
    standin::CallRecord& cache = LoadServerLibrary("old_server/libkscm.dll");
    LoadModule();
    EXPECT_EQ(EveryTransactionAnswer(), (std::vector{1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Log().Log(u"line"), 0);
    EXPECT_EQ(Context().IsSecurityEnabled(), 0);

    cache.answer = 7;
    EXPECT_EQ(EveryCacheAnswer(), (std::vector{1001, 1001, 7, 1001, 1001, 1001}));
    EXPECT_EQ(cache.TakeCalls(), "KstCmGetConnection(1,2,3,4,5,6,7) ");
}

TEST_F(Providers, OnlyLogAndContextSeeALibraryThatIsLoadedLater) {
    LoadModule();
    EXPECT_EQ(Log().Log(u"line"), 0);
    EXPECT_EQ(Context().IsCallerInRole(u"clerk"), 0);
    EXPECT_EQ(Context().IsSecurityEnabled(), 0);
    EXPECT_EQ(EveryCacheAnswer(), std::vector(6, 1001));

    LoadServerLibrary("server/libksdispatch.dll").answer = 1000;
    EXPECT_EQ(Log().Log(u"line"), 4);
    EXPECT_EQ(Context().IsCallerInRole(u"clerk"), 1);
    EXPECT_EQ(EveryTransactionAnswer(), (std::vector{0, 0, 0, 0, 0, 1}));
}

TEST_F(Providers, CacheOperationsPassThroughUnchanged) {
    standin::CallRecord& cache = LoadServerLibrary("server/libkscm.dll");
    LoadModule();
    cache.answer = 42;
    EXPECT_EQ(EveryCacheAnswer(), std::vector(6, 42));
    EXPECT_EQ(cache.TakeCalls(),
              "KstCmGetCachebyName(1,2) KstCmGetCachebyUser(1,2,3,4,5) KstCmGetConnectionEx(1,2,3,4,5,6,7,8) "
              "KstCmGetConnectionForce(1,2,3,4,5,6,7) KstCmGetProxyConnection(1,2,3,4,5,6,7,8) "
              "KstCmReleaseConnection(1,2,3,4,5,6,7) ");
}

TEST_F(Providers, LogAnswersWhatTheServerWrote) {
    standin::CallRecord& server = LoadServerLibrary("server/libksdispatch.dll");
    LoadModule();
    EXPECT_EQ(Log().Log(u"refused"), 0);
    standin::WriteTextLine("from the runtime");
    EXPECT_EQ(server.TakeCalls(), "KstLog(1,refused) KstLog(1,from the runtime) ");

    server.answer = 1000;
    EXPECT_EQ(Log().Log(std::u16string(40000, u'x').c_str()), 32767);
    EXPECT_EQ(server.TakeCalls(), "KstLog(1," + std::string(32767, 'x') + ") ");
}

TEST_F(Providers, RoleIsDeniedUnlessTheContextConfirmsIt) {
    standin::CallRecord& server = LoadServerLibrary("server/libksdispatch.dll");
    LoadModule();
    server.answer = 1;
    EXPECT_EQ(Context().IsSecurityEnabled(), 1);
    EXPECT_EQ(Context().IsCallerInRole(u"clerk"), 1);
    EXPECT_EQ(Context().IsCallerInRole(nullptr), 0);
    EXPECT_EQ(server.TakeCalls(), "IsSecurityEnabled() IsCallerInRole(clerk,6) ");

    server.answer = kFail;
    EXPECT_EQ(Context().IsCallerInRole(u"clerk"), 0);
}

struct Caller final : ServerSecurity {
    std::uint32_t references = 0;
    bool impersonated = false;

    HRESULT VQ_CALL QueryInterface(const Guid& id, void** object) override {
        if (id.data1 != 0x13e) return kNoInterface;
        *object = this;
        AddRef();
        return kOk;
    }
    std::uint32_t VQ_CALL AddRef() override { return ++references; }
    std::uint32_t VQ_CALL Release() override { return --references; }
    HRESULT VQ_CALL ImpersonateClient() override { return std::exchange(impersonated, true) ? kFail : kOk; }
    HRESULT VQ_CALL RevertToSelf() override { return std::exchange(impersonated, false) ? kOk : kFail; }
    std::int32_t VQ_CALL IsImpersonating() override { return impersonated; }
};

TEST_F(Providers, ImpersonatesThroughTheCallContext) {
    LoadModule();
    EXPECT_EQ(Context().ImpersonateClient(), 0);

    const platform::Library com("ole32.dll");
    auto* switchContext = com.Find<HRESULT VQ_CALL(Unknown*, Unknown**)>("CoSwitchCallContext");
    ASSERT_NE(switchContext, nullptr);
    EXPECT_EQ(Context().ImpersonateClient(), 0);

    Caller caller;
    Unknown* previous = nullptr;
    switchContext(&caller, &previous);
    EXPECT_EQ(Context().RevertToSelf(), 0);
    EXPECT_EQ(Context().ImpersonateClient(), 1);
    EXPECT_EQ(Context().IsImpersonating(), 1);
    EXPECT_EQ(Context().RevertToSelf(), 1);
    EXPECT_EQ(Context().IsImpersonating(), 0);
    EXPECT_EQ(caller.references, 0U);
    switchContext(previous, &previous);
}

TEST_F(Providers, JdbcSaysWhyThereIsNoJava) {
    LoadModule();
    EXPECT_EQ(JdbcError(), u"Unknown JDBC Error");
    EXPECT_EQ(Jdbc().ReleaseConnection(nullptr, nullptr, 0), 1);
    EXPECT_EQ(JdbcError(), u"Java VM not available");
    EXPECT_EQ(Jdbc().GetConnection(u"JDBC", nullptr, 0), nullptr);
    EXPECT_EQ(JdbcError(), u"Can't load JVM library");

    std::vector<std::jthread> components;
    for (int i = 0; i < 4; ++i) {
        components.emplace_back([] {
            EXPECT_EQ(Jdbc().GetConnection(u"JDBC", nullptr, 0), nullptr);
            EXPECT_EQ(JdbcError(), u"Java VM not available");
        });
    }
}

}  // namespace
}  // namespace vq::test
