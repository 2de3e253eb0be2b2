#include "standins/odbc/statement.h"

#include <algorithm>

namespace vq::standin::odbc {
namespace {

// Small, because the SQLite driver fills whatever room it is offered.
constexpr std::size_t kFirstReadSize = 128;

SQLUSMALLINT NumberOf(std::size_t index) {
    return static_cast<SQLUSMALLINT>(index + 1);
}

}  // namespace

Statement::Statement(const Handle& connection, std::uint32_t timeoutSeconds, Reports& reports)
    : handle_(SQL_HANDLE_STMT, connection), reports_(reports) {
    // A driver that has no time limits refuses this, and runs without one.
    if (timeoutSeconds > 0)
        SQLSetStmtAttr(handle_.Get(), SQL_ATTR_QUERY_TIMEOUT, AsAttribute(timeoutSeconds), 0);
}

SQLRETURN Statement::CheckAndNote(SQLRETURN result) {
    if (handle_.Check(result) == SQL_SUCCESS_WITH_INFO) {
        reports_.warnings.append(reports_.warnings.empty() ? "" : "\n").append(handle_.Diagnostics().what());
    }
    return result;
}

void Statement::Prepare(const std::string& text) {
    CheckAndNote(SQLPrepare(handle_.Get(), AsSqlText(text.c_str()), SQL_NTS));
}

void Statement::Bind(std::size_t index, Parameter parameter) {
    BoundParameter& bound = parameters_[index];
    bound.parameter = std::move(parameter);
    auto& [sqlType, value] = bound.parameter;

    Binding binding = {static_cast<SQLSMALLINT>(sqlType == SQL_VARBINARY ? SQL_C_BINARY : SQL_C_CHAR),
                       sqlType};
    if (auto* integer = std::get_if<std::int64_t>(&value)) binding = {SQL_C_SBIGINT, sqlType, integer};
    if (auto* real = std::get_if<double>(&value)) binding = {SQL_C_DOUBLE, sqlType, real};
    if (auto* text = std::get_if<std::string>(&value)) {
        binding.address = text->data();
        binding.size = static_cast<SQLLEN>(text->size());
    }
    bound.indicator = binding.address ? binding.size : SQL_NULL_DATA;

    if (binding == bound.binding) return;
    bound.binding = {};
    handle_.Check(SQLBindParameter(handle_.Get(), NumberOf(index), SQL_PARAM_INPUT, binding.valueType,
                                   sqlType, std::max<SQLULEN>(binding.size, 1), 0, binding.address,
                                   binding.size, &bound.indicator));
    bound.binding = binding;
}

void Statement::Execute(std::vector<Parameter> parameters) {
    if (parameters.size() != parameters_.size()) {
        handle_.Check(SQLFreeStmt(handle_.Get(), SQL_RESET_PARAMS));
        parameters_.assign(parameters.size(), {});
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) Bind(i, std::move(parameters[i]));
    CheckAndNote(SQLExecute(handle_.Get()));
}

void Statement::ExecuteDirect(const std::string& text) {
    CheckAndNote(SQLExecDirect(handle_.Get(), AsSqlText(text.c_str()), SQL_NTS));
}

std::size_t Statement::ColumnCount() {
    SQLSMALLINT count = 0;
    handle_.Check(SQLNumResultCols(handle_.Get(), &count));
    return count;
}

Column Statement::Describe(std::size_t column) {
    char text[512] = {};
    SQLSMALLINT length = 0;
    SQLLEN number = 0;
    const auto readAttribute = [&](SQLUSMALLINT field) {
        text[0] = 0;
        number = 0;
        handle_.Check(
            SQLColAttribute(handle_.Get(), NumberOf(column), field, text, sizeof text, &length, &number));
    };

    Column result;
    SQLSMALLINT nullable = SQL_NULLABLE_UNKNOWN;
    handle_.Check(SQLDescribeCol(handle_.Get(), NumberOf(column), AsSqlText(text), sizeof text, &length,
                                 &result.sqlType, &result.size, &result.scale, &nullable));
    result.name = text;
    result.allowsNull = nullable != SQL_NO_NULLS;
    readAttribute(SQL_DESC_TYPE_NAME);
    result.typeName = text;
    readAttribute(SQL_DESC_BASE_TABLE_NAME);
    result.isExpression = text[0] == 0;
    readAttribute(SQL_DESC_AUTO_UNIQUE_VALUE);
    result.isAutoIncrement = number == SQL_TRUE;
    return result;
}

std::int64_t Statement::RowsAffected() {
    SQLLEN count = 0;
    handle_.Check(SQLRowCount(handle_.Get(), &count));
    return std::max<std::int64_t>(count, 0);
}

bool Statement::Fetch() {
    const SQLRETURN result = SQLFetch(handle_.Get());
    if (result == SQL_ERROR) reports_.fetchFailed = true;
    return CheckAndNote(result) != SQL_NO_DATA;
}

std::optional<std::string_view> Statement::Read(std::size_t column, bool asBytes) {
    const std::size_t terminator = asBytes ? 0 : 1;
    std::size_t size = 0;
    for (std::size_t room = kFirstReadSize;;) {
        if (buffer_.size() < size + room + terminator) buffer_.resize(size + room + terminator);
        SQLLEN left = 0;
        const SQLRETURN result =
            handle_.Check(SQLGetData(handle_.Get(), NumberOf(column), asBytes ? SQL_C_BINARY : SQL_C_CHAR,
                                     buffer_.data() + size, static_cast<SQLLEN>(room + terminator), &left));
        if (left == SQL_NULL_DATA) return std::nullopt;
        if (result == SQL_NO_DATA) return std::string_view(buffer_.data(), size);
        if (left != SQL_NO_TOTAL && static_cast<std::size_t>(left) <= room) {
            return std::string_view(buffer_.data(), size + left);
        }
        size += room;
        room = left == SQL_NO_TOTAL ? size : left - room;
    }
}

bool Statement::NextResult() {
    return CheckAndNote(SQLMoreResults(handle_.Get())) != SQL_NO_DATA;
}

void Statement::CloseCursor() noexcept {
    SQLFreeStmt(handle_.Get(), SQL_CLOSE);
}

}  // namespace vq::standin::odbc
