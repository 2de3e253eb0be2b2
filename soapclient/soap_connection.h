#pragma once

#include "soapclient/connection_settings.h"
#include "soapclient/native_object.h"

namespace vq::soap {

// The host class soapconnection: it collects settings, and creates the proxies that call with them.
class SoapConnection final : public NativeObject {
public:
    const ConnectionSettings& Settings() const { return settings_; }

private:
    void Dispatch(HostMethodId method, const MethodCall& call) override;
    ResultCode CreateInstance(const MethodCall& call) const;

    ConnectionSettings settings_;
};

}  // namespace vq::soap
