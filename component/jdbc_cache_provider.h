#pragma once

#include <mutex>
#include <optional>

#include "component/java_vm.h"
#include "component/last_error.h"
#include "component/service_provider.h"

namespace vq::kst {

// Hands out JDBC connections from the server's cache, which is a Java class. The first GetConnection starts
// Java; if that fails, it is not tried again.
class JdbcCacheProvider final : public ServiceProvider<JdbcCacheProvider, JdbcCacheService> {
public:
    JavaRef VQ_CALL GetConnection(const char16_t* dbms, const JdbcOption* options,
                                  std::int32_t count) override;
    std::int32_t VQ_CALL ReleaseConnection(JavaRef connection, const JdbcOption* options,
                                           std::int32_t count) override;
    const char16_t* VQ_CALL GetErrorText() override;

private:
    // These need `startMutex_`, and leave an error text when they answer false.
    bool InitJava();
    bool LoadJavaVm();
    bool CacheIsReady();

    bool Fail(const char16_t* error);
    void TakeErrorFrom(JavaVm::Receiver cache);

    // Guards the next four members until Java has been tried; they do not change after that.
    std::mutex startMutex_;
    bool javaTried_ = false;
    std::optional<JavaVm> javaVm_;
    JavaVm::Reference cacheClass_;
    JavaVm::Reference cacheInstance_;

    LastError errorText_;
};

}  // namespace vq::kst
