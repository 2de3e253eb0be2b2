// Real databases for tests. One that uses PostgreSQL names "postgres" under SERVERS in vq_add_test.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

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

    // PostgreSQL only: a user who may log in with this password, and who goes with the database. Her name is
    // `name`, "_" and the database's name, since users are the server's and other tests run beside this
    // one. Any character may stand in either text.
    std::string MakeUser(std::string_view name, std::string_view password);

private:
    Backend backend_;
    ScratchFolder folder_;
    std::string name_;
    std::vector<std::string> users_;
};

}  // namespace vq::test
