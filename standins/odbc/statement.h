#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "standins/odbc/handle.h"

namespace vq::standin::odbc {

struct Parameter {
    SQLSMALLINT sqlType = SQL_VARCHAR;
    // Null, a number, or a text. With SQL_VARBINARY the text is bytes.
    std::variant<std::monostate, std::int64_t, double, std::string> value;
};

struct Column {
    std::string name;
    std::string typeName;
    SQLSMALLINT sqlType = 0;
    SQLULEN size = 0;
    SQLSMALLINT scale = 0;
    bool allowsNull = true;
    bool isAutoIncrement = false;
    bool isExpression = false;
};

// What the statements of one connection have met with.
struct Reports {
    std::string warnings;  // one to a line
    bool fetchFailed = false;
};

// A statement and its cursor. Columns count from 0. Every operation throws Error.
class Statement {
public:
    // The connection and `reports` must outlive the statement.
    Statement(const Handle& connection, std::uint32_t timeoutSeconds, Reports& reports);

    void Prepare(const std::string& text);
    void Execute(std::vector<Parameter> parameters);
    void ExecuteDirect(const std::string& text);

    // Calls an ODBC function that takes the statement first, such as one of the catalog functions.
    template <typename Function, typename... Arguments>
    void Call(Function function, Arguments... arguments) {
        handle_.Check(function(handle_.Get(), arguments...));
    }

    std::size_t ColumnCount();
    Column Describe(std::size_t column);
    std::int64_t RowsAffected();

    bool Fetch();
    // The whole value as text or as bytes, valid until the next read; none for a null. The columns of a row
    // are read in order, each at most once.
    std::optional<std::string_view> Read(std::size_t column, bool asBytes = false);

    bool NextResult();
    void CloseCursor() noexcept;

private:
    // What the driver was last told about a parameter.
    struct Binding {
        SQLSMALLINT valueType = 0;
        SQLSMALLINT sqlType = 0;
        void* address = nullptr;
        SQLLEN size = 0;

        bool operator==(const Binding&) const = default;
    };
    struct BoundParameter {
        Parameter parameter;
        SQLLEN indicator = 0;
        Binding binding;
    };

    void Bind(std::size_t index, Parameter parameter);
    SQLRETURN CheckAndNote(SQLRETURN result);

    Handle handle_;
    Reports& reports_;
    std::vector<BoundParameter> parameters_;
    std::string buffer_;
};

}  // namespace vq::standin::odbc
