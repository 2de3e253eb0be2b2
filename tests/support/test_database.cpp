#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/abi.h"
#include "platform/text.h"
#include "standins/odbc/statement.h"

namespace vq::test {
namespace {

namespace odbc = standin::odbc;

// Debian's driver settings turn on a log file for each process in the temporary folder. The settings that
// CTest hands the tests turn it off, and this text does so for each connection when a test runs by hand.
std::string PostgresText(const std::string& database) {
    return "Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=" + ServerSetting("postgres", "port") +
           ";Database=" + database + ";CommLog=0";
}

void RunAsAdmin(const std::string& sql) {
    const std::string text =
        PostgresText("postgres") + ";UID=admin;PWD=" + ServerSetting("postgres", "password");
    const odbc::Handle environment;
    const odbc::Handle connection(SQL_HANDLE_DBC, environment);
    connection.Check(SQLDriverConnect(connection.Get(), nullptr, odbc::AsSqlText(text.c_str()), SQL_NTS,
                                      nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
    odbc::Reports reports;
    EXPECT_NO_THROW(odbc::Statement(connection, 0, reports).ExecuteDirect(sql)) << sql;
    SQLDisconnect(connection.Get());
}

// Between the two enclosing characters, each one inside doubled.
std::string Enclosed(std::string_view text, char enclosure) {
    std::string enclosed(1, enclosure);
    for (const char c : text) enclosed.append(c == enclosure ? 2 : 1, c);
    return enclosed += enclosure;
}

}  // namespace

void PrintTo(Backend backend, std::ostream* out) {
    *out << (backend == Backend::Sqlite ? "Sqlite" : "Postgres");
}

TestDatabase::TestDatabase(Backend backend)
    : backend_(backend), name_("test_" + std::to_string(std::random_device()())) {
    if (backend_ == Backend::Postgres)
        RunAsAdmin("create database " + name_ + " owner " + platform::Utf16ToUtf8(kOwner));
}

TestDatabase::~TestDatabase() {
    if (backend_ != Backend::Postgres) return;
    RunAsAdmin("drop database " + name_ + " with (force)");
    for (const std::string& user : users_) RunAsAdmin("drop role " + Enclosed(user, '"'));
}

std::u16string TestDatabase::Password() const {
    return backend_ == Backend::Postgres ? platform::Utf8ToUtf16(ServerSetting("postgres", "password")) : u"";
}

std::u16string TestDatabase::ProviderString() const {
    return platform::Utf8ToUtf16(backend_ == Backend::Postgres
                                     ? PostgresText(name_)
                                     : "Driver=SQLite3;Database=" + folder_.PathOf(name_));
}

std::u16string TestDatabase::DbParm() const {
    return u"Namespace='System.Data.Odbc',PROVIDERSTRING='" + ProviderString() + u"'";
}

std::string TestDatabase::MakeUser(std::string_view name, std::string_view password) {
    const std::string user = std::string(name) + "_" + name_;
    RunAsAdmin("create role " + Enclosed(user, '"') + " login password " + Enclosed(password, '\''));
    users_.push_back(user);
    return user;
}

void TestDatabase::DropConnections() const {
    RunAsAdmin("select pg_terminate_backend(pid, 30000) from pg_stat_activity where datname = '" + name_ +
               "'");
}

}  // namespace vq::test

#ifdef __SANITIZE_ADDRESS__
// PostgreSQL's driver loses a block when the server refuses a prepared statement.
VQ_EXPORT const char* __lsan_default_suppressions() {
    return "leak:psqlodbcw.so";
}
#endif
