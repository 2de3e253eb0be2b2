#pragma once

#include "component/service_provider.h"

namespace vq::kst {

// Answers questions about the caller from the server's object context, and impersonates it through COM's
// call context. Both are looked up at each call; without them every answer is 0.
class ObjectContextProvider final : public ServiceProvider<ObjectContextProvider, ObjectContextService> {
public:
    std::int32_t VQ_CALL IsCallerInRole(const char16_t* role) override;
    std::int32_t VQ_CALL ImpersonateClient() override;
    std::int32_t VQ_CALL RevertToSelf() override;
    std::int32_t VQ_CALL IsImpersonating() override;
    std::int32_t VQ_CALL IsSecurityEnabled() override;
};

}  // namespace vq::kst
