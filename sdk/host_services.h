// The five services whose work depends on where a component runs. The runtime reaches each through the
// provider in its slot (HostSwapServiceProvider), from any component thread. Truth values are 1 and 0.
#pragma once

#include <cstdint>

#include "platform/abi.h"
#include "sdk/host_java_vm.h"

namespace vq {

// Slots without a name of their own are the runtime's; the answers that it expects stand here.
class HostService {
public:
    virtual std::int32_t VQ_CALL Reserved0() { return 1; }
    virtual std::int32_t VQ_CALL Reserved1() { return 0; }
    virtual void VQ_CALL Destroy() = 0;

protected:
    ~HostService() = default;
};

class TransactionService : public HostService {
public:
    // The four votes answer whether the vote was cast.
    virtual std::int32_t VQ_CALL CompleteWork() = 0;
    virtual std::int32_t VQ_CALL RollbackWork() = 0;
    virtual std::int32_t VQ_CALL ContinueWork() = 0;
    virtual std::int32_t VQ_CALL DisallowCommit() = 0;
    virtual std::int32_t VQ_CALL InTransaction() = 0;
    virtual std::int32_t VQ_CALL IsRollbackOnly() = 0;

protected:
    ~TransactionService() = default;
};

class ObjectContextService : public HostService {
public:
    virtual std::int32_t VQ_CALL IsCallerInRole(const char16_t* role) = 0;
    virtual std::int32_t VQ_CALL ImpersonateClient() = 0;
    virtual std::int32_t VQ_CALL RevertToSelf() = 0;
    virtual std::int32_t VQ_CALL IsImpersonating() = 0;
    virtual std::int32_t VQ_CALL IsSecurityEnabled() = 0;
    virtual std::int32_t VQ_CALL Reserved8() { return 0; }
    virtual std::int32_t VQ_CALL Reserved9() { return 0; }

protected:
    ~ObjectContextService() = default;
};

class ServerLogService : public HostService {
public:
    // The number of bytes written; 0 on failure.
    virtual std::int32_t VQ_CALL Log(const char16_t* text) = 0;

protected:
    ~ServerLogService() = default;
};

// A number or a pointer that only the runtime and the server understand.
using ServiceWord = std::uintptr_t;

struct JdbcOption {
    const char16_t* name;
    const char16_t* value;
};

class JdbcCacheService : public HostService {
public:
    static constexpr std::int32_t kReleased = 0;
    static constexpr std::int32_t kNotReleased = 1;

    // A global reference to a java.sql.Connection, to be given back once; null on failure.
    virtual JavaRef VQ_CALL GetConnection(const char16_t* dbms, const JdbcOption* options,
                                          std::int32_t count) = 0;
    // Deletes the reference, whatever the cache answers.
    virtual std::int32_t VQ_CALL ReleaseConnection(JavaRef connection, const JdbcOption* options,
                                                   std::int32_t count) = 0;
    // The last failure on any thread. The text is valid until the calling thread asks again.
    virtual const char16_t* VQ_CALL GetErrorText() = 0;
    virtual std::int32_t VQ_CALL Reserved6(ServiceWord, ServiceWord) { return 1; }

protected:
    ~JdbcCacheService() = default;
};

// Arguments and results pass between the runtime and the server's connection cache unchanged.
class ConnectionCacheService : public HostService {
public:
    using Word = ServiceWord;

    // The server has no connection cache, or its cache lacks the operation.
    static constexpr std::int32_t kUnavailable = 1001;

    virtual std::int32_t VQ_CALL GetCacheByName(Word, Word) = 0;
    virtual std::int32_t VQ_CALL GetCacheByUser(Word, Word, Word, Word, Word) = 0;
    virtual std::int32_t VQ_CALL GetConnection(Word, Word, Word, Word, Word, Word, Word, Word) = 0;
    virtual std::int32_t VQ_CALL GetConnectionForce(Word, Word, Word, Word, Word, Word, Word) = 0;
    virtual std::int32_t VQ_CALL GetProxyConnection(Word, Word, Word, Word, Word, Word, Word, Word) = 0;
    virtual std::int32_t VQ_CALL ReleaseConnection(Word, Word, Word, Word, Word, Word, Word) = 0;
    virtual std::int32_t VQ_CALL Reserved9(Word, Word) { return 1; }

protected:
    ~ConnectionCacheService() = default;
};

}  // namespace vq
