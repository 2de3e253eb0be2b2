// What the bridge knows about particular ODBC drivers. Any other driver is used as it comes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "sdk/provider_code.h"

namespace vq::standin {

struct DriverOption {
    std::u16string_view key;
    std::u16string_view value;
};

struct DriverType {
    std::u16string_view name;
    ProviderCode code;
    std::int32_t size;
    std::u16string_view createParameters;
};

// A driver streams whatever begins like a query, which goes wrong when the statement also writes: SQLite's
// never runs it, and PostgreSQL's wraps it in a cursor that the server refuses. This is what keeps it from
// trying.
enum class StreamingOptOut { NotNeeded, StaticCursor, LeadingComment };

struct Driver {
    // Added to a connection text that lacks them.
    std::span<const DriverOption> options;
    // Types that the driver leaves out of its own list, or gets wrong.
    std::span<const DriverType> types;
    // Answers the owner of what the user creates; null when that is the user's name.
    const char* defaultOwnerQuery = nullptr;
    // The driver's own transactions stop rows from streaming and silently end open cursors, so BEGIN, COMMIT
    // and ROLLBACK are sent as statements.
    bool transactionsAsStatements = false;
    StreamingOptOut streamingOptOut = StreamingOptOut::NotNeeded;
    // Procedures are declared in PostgreSQL's system tables.
    bool hasProcedures = false;
};

// By the text's "Driver" item, or by the driver of its "DSN".
const Driver& DriverFor(std::u16string_view connectionText);

}  // namespace vq::standin
