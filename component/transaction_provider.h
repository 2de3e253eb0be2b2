#pragma once

#include "component/service_provider.h"

namespace vq::kst {

// Passes a component's votes to the server's transaction manager, if the server had loaded its dispatch
// library when the provider was made.
class TransactionProvider final : public ServiceProvider<TransactionProvider, TransactionService> {
public:
    std::int32_t VQ_CALL CompleteWork() override { return Vote("KstCompleteWork"); }
    std::int32_t VQ_CALL RollbackWork() override { return Vote("KstRollbackWork"); }
    std::int32_t VQ_CALL ContinueWork() override { return Vote("KstContinueWork"); }
    std::int32_t VQ_CALL DisallowCommit() override { return Vote("KstDisallowCommit"); }
    std::int32_t VQ_CALL InTransaction() override { return Ask("KstInTransaction").value_or(false); }
    // Where there is no transaction manager, nothing can be committed.
    std::int32_t VQ_CALL IsRollbackOnly() override { return Ask("KstIsRollbackOnly").value_or(true); }

private:
    bool Vote(const char* function) const {
        return CallServer<std::int32_t>(dispatchModule_, function).has_value();
    }

    std::optional<std::int8_t> Ask(const char* function) const {
        return CallServer<std::int8_t>(dispatchModule_, function);
    }

    const platform::ModuleHandle dispatchModule_ = FindDispatchLibrary();
};

}  // namespace vq::kst
