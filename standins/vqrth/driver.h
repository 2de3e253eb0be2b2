// What the bridge knows about particular ODBC drivers. Any other driver is used as it comes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "sdk/provider_code.h"
#include "standins/vqrth/statement_text.h"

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
    // When a fetch fails the driver rolls the whole transaction back, and silently begins another.
    bool failedFetchRollsBack = false;
    // A column holds a value of any type and length, whatever it was declared as.
    bool storesAnyValue = false;
    // The connection text names a file and needs no login, and the driver does not understand braces.
    bool opensFile = false;
    // Null when statements go as they are.
    DriverText (*adaptStatement)(std::string_view statement) = nullptr;
    // Procedures are declared in PostgreSQL's system tables.
    bool hasProcedures = false;
};

// By the text's "Driver" item, or by the driver of its "DSN".
const Driver& DriverFor(std::u16string_view connectionText);

}  // namespace vq::standin
