// Both drivers judge a statement by a glance at its text, and stream whatever begins like a query. These
// functions, which read the text properly, put it into a form that the driver cannot misjudge.
#pragma once

#include <string>
#include <string_view>

namespace vq::standin {

struct DriverText {
    std::string text;
    bool needsStaticCursor = false;
};

// In front of a statement, this keeps PostgreSQL's driver from wrapping it in a cursor.
inline constexpr std::string_view kWithoutPostgresCursor = "/**/";

// The texts are UTF-8. Both throw odbc::Error for a statement that the driver cannot run.
DriverText ForSqliteDriver(std::string_view statement);
DriverText ForPostgresDriver(std::string_view statement);

}  // namespace vq::standin
