#pragma once

#include <gtest/gtest.h>

#include "platform/library.h"
#include "sdk/host_services.h"
#include "standins/server_calls/call_record.h"
#include "tests/support/host_memory_check.h"

namespace vq::test {

// A server process, into which a test loads the server's libraries and then the module.
class AdapterTest : public testing::Test {
protected:
    // Loads a library as the server would, and answers its record of calls.
    standin::CallRecord& LoadServerLibrary(const char* name) {
        return RecordOf(serverLibraries_.emplace_back(name).Handle());
    }

    static standin::CallRecord& RecordOf(platform::ModuleHandle library) {
        auto* record = platform::FindFunction<decltype(standin::TheCallRecord)>(library, "TheCallRecord");
        if (!record) throw std::runtime_error("a server library is missing");
        return *record();
    }

    void LoadModule() {
        module_ = platform::Library("vqkst.dll");
        if (!module_) throw std::runtime_error("vqkst is missing");
    }

    template <typename Service>
    static Service& Provider(HostServiceKind kind) {
        return *static_cast<Service*>(HostGetServiceProvider(kind));
    }

    static JdbcCacheService& Jdbc() { return Provider<JdbcCacheService>(HostServiceKind::JdbcCache); }
    static std::u16string JdbcError() { return Jdbc().GetErrorText(); }

    static ConnectionCacheService& Cache() {
        return Provider<ConnectionCacheService>(HostServiceKind::ConnectionCache);
    }

    HostMemoryCheck check_;
    std::vector<platform::Library> serverLibraries_;
    platform::Library module_;
};

}  // namespace vq::test
