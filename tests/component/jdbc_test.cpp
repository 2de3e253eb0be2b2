// The module in a process that finds the server's libraries on its search path, with a real Java VM.
#include <jni.h>

#include <thread>

#include "standins/vqjvm/control.h"
#include "tests/component/adapter_fixture.h"

namespace vq::test {
namespace {

using standin::JavaStep;

constexpr JdbcOption kOptions[] = {
    {u"logid", u"ignored"},
    {u"LogId", u"clerk"},
    {u"LogId", u"second"},
    {u"LogPass", u"secret"},
    {u"URL", u"jdbc:h2:mem:"},
    {u"CacheName", u"orders"},
    {u"GetConnectionOption", u"wait"},
};

// The first value that a query answers, read as a component's Java code would.
std::string FirstValue(JavaRef connection, const char* query) {
    JavaVM* vm = nullptr;
    JNIEnv* java = nullptr;
    JNI_GetCreatedJavaVMs(&vm, 1, nullptr);
    vm->GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_10);
    const auto method = [java](jobject object, const char* name, const char* signature) {
        if (java->ExceptionCheck()) throw std::runtime_error(std::string("Java failed before ") + name);
        return java->GetMethodID(java->GetObjectClass(object), name, signature);
    };

    java->PushLocalFrame(16);
    jobject session = reinterpret_cast<jobject>(connection);
    jobject statement =
        java->CallObjectMethod(session, method(session, "createStatement", "()Ljava/sql/Statement;"));
    jmethodID execute = method(statement, "executeQuery", "(Ljava/lang/String;)Ljava/sql/ResultSet;");
    jobject rows = java->CallObjectMethod(statement, execute, java->NewStringUTF(query));
    java->CallBooleanMethod(rows, method(rows, "next", "()Z"));
    auto* text = static_cast<jstring>(
        java->CallObjectMethod(rows, method(rows, "getString", "(I)Ljava/lang/String;"), 1));
    EXPECT_FALSE(java->ExceptionCheck());

    std::string value(java->GetStringUTFLength(text), '\0');
    java->GetStringUTFRegion(text, 0, java->GetStringLength(text), value.data());
    java->PopLocalFrame(nullptr);
    return value;
}

class InstalledServer : public AdapterTest {
protected:
    void SetUp() override { LoadModule(); }

    void TearDown() override {
        module_.Unload();
        java_.failingStep = JavaStep::None;
        EXPECT_EQ(java_.localReferences, 0);
        EXPECT_EQ(java_.globalReferences, 0);
        EXPECT_EQ(java_.interfaces, 0);
    }

    static JavaRef Connect() { return Jdbc().GetConnection(u"JDBC", kOptions, std::ssize(kOptions)); }

    // A global reference that counts as handed out by the Java VM loader.
    JavaRef GlobalReference() {
        JavaVM* vm = nullptr;
        JNIEnv* java = nullptr;
        JNI_GetCreatedJavaVMs(&vm, 1, nullptr);
        vm->GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_10);
        jstring local = java->NewStringUTF("given back");
        jobject global = java->NewGlobalRef(local);
        java->DeleteLocalRef(local);
        ++java_.globalReferences;
        return reinterpret_cast<JavaRef>(global);
    }

    standin::JavaAccounts& java_ = standin::TheJavaAccounts();
};

TEST_F(InstalledServer, ModuleLoadsTheConnectionCacheButNotTheDispatchLibrary) {
    RecordOf(platform::FindLoadedModule("libkscm.dll")).answer = 5;
    EXPECT_EQ(Cache().GetCacheByName(1, 2), 5);
    EXPECT_EQ(platform::FindLoadedModule("libksdispatch.dll"), nullptr);
}

TEST_F(InstalledServer, ComponentsOnSeveralThreadsQueryAndGiveBack) {
    std::vector<std::jthread> components;
    for (int i = 0; i < 8; ++i) {
        components.emplace_back([] {
            for (int round = 0; round < 5; ++round) {
                JavaRef connection = Connect();
                ASSERT_NE(connection, nullptr);
                EXPECT_EQ(FirstValue(connection, "select current_user || ' ' || @options"),
                          "CLERK orders||wait");
                EXPECT_EQ(Jdbc().ReleaseConnection(connection, nullptr, 0), 0);
            }
        });
    }
}

TEST_F(InstalledServer, FailuresCarryTheTextOfTheCache) {
    EXPECT_EQ(Jdbc().GetConnection(u"jdbc", kOptions, std::ssize(kOptions)), nullptr);
    EXPECT_EQ(JdbcError(), u"Can't create non-JDBC connection");

    const JdbcOption option = {u"ReleaseConnectionOption", u"keep"};
    EXPECT_EQ(Jdbc().ReleaseConnection(Connect(), &option, 1), 1);
    const char16_t* handedOut = Jdbc().GetErrorText();

    std::jthread([] {
        EXPECT_EQ(Jdbc().GetConnection(u"JDBC", nullptr, 0), nullptr);
        EXPECT_EQ(JdbcError(), u"No suitable driver found for ");
    }).join();
    EXPECT_EQ(std::u16string(handedOut), u"Unknown release option keep");

    standin::FailAllocationAfter(0);
    EXPECT_EQ(Jdbc().GetConnection(u"JDBC", nullptr, 0), nullptr);
    EXPECT_EQ(JdbcError(), u"Unknown JDBC Error");
}

TEST_F(InstalledServer, FailedStartIsFinal) {
    const struct {
        JavaStep step;
        bool javaRuns;
        std::u16string first;
        std::u16string later = first;
    } cases[] = {
        {JavaStep::CreateVm, false, u"Can't create Java VM", u"Java VM not available"},
        {JavaStep::GetEnvironment, true, u"Java not available"},
        {JavaStep::FindClass, true, u"Can't find class com.tolvarn.velloq.jdbc.VqjdbcKstCache"},
        {JavaStep::NewInstance, true, u"Create instance of com.tolvarn.velloq.jdbc.VqjdbcKstCache failed"},
    };
    for (const auto& [step, javaRuns, first, later] : cases) {
        module_.Unload();
        LoadModule();
        java_.failingStep = step;
        EXPECT_EQ(Connect(), nullptr);
        EXPECT_EQ(JdbcError(), first);

        java_.failingStep = JavaStep::None;
        EXPECT_EQ(Connect(), nullptr);
        // Once Java runs, a reference that is given back goes, even though no cache can take it.
        EXPECT_EQ(Jdbc().ReleaseConnection(javaRuns ? GlobalReference() : nullptr, nullptr, 0), 1);
        EXPECT_EQ(JdbcError(), later);
    }
}

}  // namespace
}  // namespace vq::test
