#include "component/jdbc_cache_provider.h"

#include "platform/text.h"

namespace vq::kst {
namespace {

using platform::ViewOf;

constexpr char16_t kCacheClass[] = u"com/tolvarn/velloq/jdbc/VqjdbcKstCache";

constexpr JavaVm::Method kGetConnection = {
    u"GetConnectionFromKestrune",
    u"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    u"Ljava/lang/String;)Ljava/sql/Connection;"};
constexpr JavaVm::Method kReleaseConnection = {u"ReleaseConnectionToKestrune",
                                               u"(Ljava/sql/Connection;Ljava/lang/String;)I"};
constexpr JavaVm::Method kGetError = {u"getError", u"()Ljava/lang/String;"};

// The value of the first option of that name; empty when there is none.
const char16_t* OptionValue(const JdbcOption* options, std::int32_t count, std::u16string_view name) {
    for (std::int32_t i = 0; i < count; ++i)
        if (ViewOf(options[i].name) == name) return ViewOf(options[i].value).data();
    return u"";
}

}  // namespace

JavaRef VQ_CALL JdbcCacheProvider::GetConnection(const char16_t* dbms, const JdbcOption* options,
                                                 std::int32_t count) {
    if (const std::lock_guard lock(startMutex_); !(javaTried_ ? CacheIsReady() : InitJava())) return nullptr;
    if (ViewOf(dbms) != u"JDBC") {
        Fail(u"Can't create non-JDBC connection");
        return nullptr;
    }

    const auto option = [&](std::u16string_view name) {
        return javaVm_->NewString(OptionValue(options, count, name));
    };
    const JavaVm::Reference instance = javaVm_->Local(cacheInstance_);
    const JavaVm::Receiver cache{cacheClass_, instance};
    JavaVm::Reference connection = javaVm_->Global(javaVm_->CallForObject(
        cache, kGetConnection, option(u"URL"), option(u"LogId"), option(u"LogPass"), option(u"CacheName"),
        option(u"ProxyUserName"), option(u"GetConnectionOption")));
    if (!connection) TakeErrorFrom(cache);
    return connection.release();
}

std::int32_t VQ_CALL JdbcCacheProvider::ReleaseConnection(JavaRef connection, const JdbcOption* options,
                                                          std::int32_t count) {
    bool javaRuns = false;
    bool ready = false;
    {
        const std::lock_guard lock(startMutex_);
        ready = CacheIsReady();
        javaRuns = javaVm_.has_value();
    }
    if (!javaRuns) return kNotReleased;

    // The reference goes, whether or not the cache takes the connection back.
    const JavaVm::Reference given = javaVm_->OwnGlobal(connection);
    if (!ready) return kNotReleased;
    const JavaVm::Reference instance = javaVm_->Local(cacheInstance_);
    const JavaVm::Receiver cache{cacheClass_, instance};
    const JavaVm::Reference option =
        javaVm_->NewString(OptionValue(options, count, u"ReleaseConnectionOption"));
    if (javaVm_->CallForInt(cache, kReleaseConnection, javaVm_->Local(given), option) == 0) return kReleased;
    TakeErrorFrom(cache);
    return kNotReleased;
}

const char16_t* VQ_CALL JdbcCacheProvider::GetErrorText() {
    static constexpr char16_t kUnknown[] = u"Unknown JDBC Error";
    try {
        const char16_t* text = errorText_.HandOut();
        return text ? text : kUnknown;
    } catch (const std::bad_alloc&) {
        return kUnknown;
    }
}

bool JdbcCacheProvider::InitJava() {
    javaTried_ = true;
    if (!LoadJavaVm()) return false;

    cacheClass_ = javaVm_->Global(javaVm_->FindClass(kCacheClass));
    if (!cacheClass_) return Fail(u"Can't find class com.tolvarn.velloq.jdbc.VqjdbcKstCache");

    cacheInstance_ = javaVm_->Global(javaVm_->NewInstance(cacheClass_));
    if (!cacheInstance_) return Fail(u"Create instance of com.tolvarn.velloq.jdbc.VqjdbcKstCache failed");
    return true;
}

bool JdbcCacheProvider::LoadJavaVm() {
    platform::ModuleHandle loader = FindOrLoadLibrary("vqjvm.dll");
    if (!loader) return Fail(u"Can't load JVM library");

    auto* create = platform::FindFunction<CreateJavaVm>(loader, "VQ_CreateJavaVM");
    HostJavaVm* vm = nullptr;
    if (!create || create(&vm, u"") < 0 || !vm) return Fail(u"Can't create Java VM");

    javaVm_.emplace(vm).SwitchOutputOff();
    return javaVm_->ServesThisThread() || Fail(u"Java not available");
}

// Where Java runs but the cache could not be made, the error text still says why.
bool JdbcCacheProvider::CacheIsReady() {
    return javaVm_ ? cacheInstance_ != nullptr : Fail(u"Java VM not available");
}

bool JdbcCacheProvider::Fail(const char16_t* error) {
    errorText_.SetConstant(error);
    return false;
}

void JdbcCacheProvider::TakeErrorFrom(JavaVm::Receiver cache) {
    const JavaVm::Reference error = javaVm_->CallForString(cache, kGetError);
    try {
        errorText_.Set(error ? javaVm_->TextOf(error) : nullptr);
    } catch (const std::bad_alloc&) {
        errorText_.SetConstant(nullptr);
    }
}

}  // namespace vq::kst
