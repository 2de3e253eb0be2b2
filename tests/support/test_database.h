// Real databases for tests. One that uses PostgreSQL names "postgres" under SERVERS in vq_add_test.
#pragma once

#include <iosfwd>
#include <string>

#include "tests/support/environment.h"

namespace vq::test {

enum class Backend { Sqlite, Postgres };

void PrintTo(Backend backend, std::ostream* out);

// A new, empty database, which goes away with the object.
class TestDatabase {
public:
    // PostgreSQL's users, who all have Password(). The owner's tables go into a schema of her name; the guest
    // may connect and may create nothing. SQLite ignores the login and has no owners.
    static constexpr char16_t kOwner[] = u"alice";
    static constexpr char16_t kGuest[] = u"bob";

    explicit TestDatabase(Backend backend);
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;
    ~TestDatabase();

    Backend GetBackend() const { return backend_; }
    std::u16string Password() const;

    // The ODBC connection text without a login, and a DBParm text that holds it.
    std::u16string ProviderString() const;
    std::u16string DbParm() const;

    // PostgreSQL only: the server ends every connection to this database, as if it had gone away.
    void DropConnections() const;

private:
    Backend backend_;
    ScratchFolder folder_;
    std::string name_;
};

}  // namespace vq::test
