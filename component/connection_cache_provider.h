/*
 * Implements the connection-cache service by calling functions of libkscm.dll with the arguments
 * it is given. Nearly all the work is in `Forward`, which turns a call that gives no answer into
 * `kUnavailable`. `GetConnection` alone has a second function to try before it comes to that.
 */
#pragma once

#include "component/service_provider.h"

namespace vq::kst {

// Passes each operation on to the server's connection-cache library.
class ConnectionCacheProvider final
    : public ServiceProvider<ConnectionCacheProvider, ConnectionCacheService> {
public:
    std::int32_t VQ_CALL GetCacheByName(Word a, Word b) override {
        return Forward("KstCmGetCachebyName", a, b);
    }

    std::int32_t VQ_CALL GetCacheByUser(Word a, Word b, Word c, Word d, Word e) override {
        return Forward("KstCmGetCachebyUser", a, b, c, d, e);
    }

    // An older server has only the function without the last argument.
    std::int32_t VQ_CALL GetConnection(Word a, Word b, Word c, Word d, Word e, Word f, Word g,
                                       Word h) override {
        const auto answer =
            CallServer<std::int32_t>(cacheModule_, "KstCmGetConnectionEx", a, b, c, d, e, f, g, h);
        // Only a missing answer leads to the older function. An error code is an answer too and is
        // returned as it is, so a connection that the server refused is not asked for twice.
        return answer ? *answer : Forward("KstCmGetConnection", a, b, c, d, e, f, g);
    }

    std::int32_t VQ_CALL GetConnectionForce(Word a, Word b, Word c, Word d, Word e, Word f, Word g) override {
        return Forward("KstCmGetConnectionForce", a, b, c, d, e, f, g);
    }

    std::int32_t VQ_CALL GetProxyConnection(Word a, Word b, Word c, Word d, Word e, Word f, Word g,
                                            Word h) override {
        return Forward("KstCmGetProxyConnection", a, b, c, d, e, f, g, h);
    }

    std::int32_t VQ_CALL ReleaseConnection(Word a, Word b, Word c, Word d, Word e, Word f, Word g) override {
        return Forward("KstCmReleaseConnection", a, b, c, d, e, f, g);
    }

private:
    std::int32_t Forward(const char* function, auto... arguments) const {
        return CallServer<std::int32_t>(cacheModule_, function, arguments...).value_or(kUnavailable);
    }

    // Looked up once, when the provider is made, and used for each call after that.
    const platform::ModuleHandle cacheModule_ = FindOrLoadLibrary("libkscm.dll");
};

}  // namespace vq::kst
