#pragma once

#include "component/service_provider.h"

namespace vq::kst {

// Writes into the server's log, whenever the server has its dispatch library loaded.
class ServerLogProvider final : public ServiceProvider<ServerLogProvider, ServerLogService> {
public:
    std::int32_t VQ_CALL Log(const char16_t* text) override;
};

}  // namespace vq::kst
