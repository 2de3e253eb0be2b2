#pragma once

#include <memory>
#include <vector>

#include "sdk/data_bridge.h"
#include "standins/vqrth/database.h"

namespace vq::standin {

struct ResultColumn {
    odbc::Column described;
    ProviderCode code = ProviderCode::VarChar;
    std::int32_t length = 0;
};

// The results of a statement, one row at a time. Closes the statement's cursor when it goes.
class Reader {
public:
    // Of a statement that was only prepared, it has the columns and no more.
    Reader(std::shared_ptr<odbc::Statement> statement, const Driver& driver);
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { statement_->CloseCursor(); }

    // Empty for the result of a statement that has no rows.
    const std::vector<ResultColumn>& Columns() const { return columns_; }
    SafeArray Schema() const;

    // The forms that the rows of this result are to have. A column that gets no code keeps its own.
    void Want(std::span<const std::int32_t> providerCodes);

    // Null after the last row.
    SafeArray NextRow();

    // Moves on to the next result that has columns.
    bool NextResult();

private:
    void Describe();
    Variant ReadCell(std::size_t index);

    std::shared_ptr<odbc::Statement> statement_;
    const Driver& driver_;
    std::vector<ResultColumn> columns_;
    std::vector<ProviderCode> wanted_;
};

// A row of a catalog function or of a query that the bridge makes for itself.
class TextRow {
public:
    explicit TextRow(SafeArray values) : values_(std::move(values)) {}

    const Variant& Value(std::size_t column) const { return values_.Variants()[column]; }
    std::u16string Text(std::size_t column) const { return std::u16string(Value(column).Text()); }
    std::int32_t Number(std::size_t column) const { return Value(column).To<std::int32_t>().value_or(0); }

private:
    SafeArray values_;
};

std::vector<TextRow> ReadTextRows(odbc::Statement& statement);

template <typename Function, typename... Arguments>
std::vector<TextRow> ReadCatalog(Database& database, Function function, Arguments... arguments) {
    const auto statement = database.NewStatement();
    statement->Call(function, arguments...);
    return ReadTextRows(*statement);
}

}  // namespace vq::standin
