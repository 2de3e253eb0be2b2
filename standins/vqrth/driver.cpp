/*
 * Chooses, from the connection text alone, the set of driver quirks that the rest of the bridge
 * works by. DriverFor takes the driver name that DriverName finds, lowers its case and looks for
 * known fragments in it, so a registered name and a library's file name both lead to the same
 * entry. The result refers to a constant with static storage, so a Database can hold the reference
 * for its whole life.
 */
#include "standins/vqrth/driver.h"

#include "platform/text.h"
#include "standins/odbc/data_sources.h"
#include "standins/vqrth/connection_text.h"

namespace vq::standin {
namespace {

// Of a text or a blob, on both servers.
constexpr std::int32_t kMaxLength = 1'000'000'000;

constexpr DriverOption kSqliteOptions[] = {
    {u"StepAPI", u"1"},  // rows stream
};

constexpr DriverType kSqliteTypes[] = {
    {u"varchar", ProviderCode::VarChar, kMaxLength, u"max length"},
    {u"char", ProviderCode::Char, kMaxLength, u"length"},
    {u"text", ProviderCode::Text, kMaxLength},
    {u"blob", ProviderCode::Image, kMaxLength},
    {u"decimal", ProviderCode::Decimal, 38, u"precision,scale"},
    {u"numeric", ProviderCode::Numeric, 38, u"precision,scale"},
    {u"double", ProviderCode::Double, 15},
    {u"real", ProviderCode::Float, 7},
};

constexpr DriverOption kPostgresOptions[] = {
    {u"UseDeclareFetch", u"1"},  // rows stream
    {u"BoolsAsChar", u"0"},
    {u"LFConversion", u"0"},
    {u"MaxVarcharSize", u"10485760"},  // the server's limit, which is then the size of a varchar without one
};

constexpr DriverType kPostgresTypes[] = {
    {u"text", ProviderCode::Text, kMaxLength},
    {u"timestamp", ProviderCode::DateTime, 26},
    {u"numeric", ProviderCode::Numeric, 1000, u"precision,scale"},
    {u"decimal", ProviderCode::Decimal, 1000, u"precision,scale"},
};

constexpr Driver kSqlite = {.options = kSqliteOptions,
                            .types = kSqliteTypes,
                            .transactionsAsStatements = true,
                            .storesAnyValue = true,
                            .opensFile = true,
                            .adaptStatement = ForSqliteDriver};
constexpr Driver kPostgres = {.options = kPostgresOptions,
                              .types = kPostgresTypes,
                              .defaultOwnerQuery = "select coalesce(current_schema(), current_user)",
                              .failedFetchRollsBack = true,
                              .adaptStatement = ForPostgresDriver,
                              .hasProcedures = true};
// Every field keeps its default, so nothing is added, rewritten or worked around.
constexpr Driver kOther;

// A driver goes by its registered name or by its file's.
constexpr std::pair<std::u16string_view, const Driver*> kNameParts[] = {
    {u"sqlite", &kSqlite},
    {u"postgres", &kPostgres},
    {u"psqlodbc", &kPostgres},
};

// A listed DSN wins over a "Driver" item in the same text. With "DSN=Sales;Driver=x" and Sales
// registered under psqlodbcw.so the result is psqlodbcw.so. An unlisted DSN falls back to
// "Driver", and without that to an empty name, which DriverFor maps to kOther.
std::u16string DriverName(std::u16string_view connectionText) {
    if (const auto sourceName = FindConnectionItem(connectionText, u"DSN")) {
        for (const odbc::DataSource& source : odbc::ListDataSources()) {
            if (platform::EqualsIgnoringCase(platform::Utf8ToUtf16(source.name), *sourceName)) {
                return platform::Utf8ToUtf16(source.driver);
            }
        }
    }
    return FindConnectionItem(connectionText, u"Driver").value_or(u"");
}

}  // namespace

// The first fragment found decides: "PostgreSQL Unicode" is lowered and then contains "postgres".
const Driver& DriverFor(std::u16string_view connectionText) {
    const std::u16string name = platform::AsciiLowered(DriverName(connectionText));
    for (const auto& [part, driver] : kNameParts) {
        if (name.find(part) != std::u16string::npos) return *driver;
    }
    return kOther;
}

}  // namespace vq::standin
