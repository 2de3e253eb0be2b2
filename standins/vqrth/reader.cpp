/*
 * Turns the results of an ODBC statement into the arrays that the bridge hands out, one for each
 * row. Describe fills two lists in step: the columns as the driver reports them, and the codes in
 * which their values are wanted. Want changes only the second list, NextRow reads each cell by
 * both, and NextResult starts both afresh, so wishes have to be given again for each result.
 * ReadTextRows shares ReadRow with it, for queries whose values are all wanted as text.
 */
#include "standins/vqrth/reader.h"

#include "platform/text.h"
#include "standins/vqrth/data_types.h"
#include "standins/vqrth/values.h"

namespace vq::standin {
namespace {

// What SQLite's driver says of a text column that was declared without a length.
constexpr SQLULEN kGuessedLength = 255;

// Callers cut values to the length, so it must be more than the driver's guess.
bool HasNoLimit(const odbc::Column& column, ProviderCode code, const Driver& driver) {
    // A size above kUnlimitedLength must end here, because DescribeColumn casts every other size
    // to 32 bits.
    if (IsLong(code) || column.size > SQLULEN{kUnlimitedLength}) return true;
    return code == ProviderCode::VarChar &&
           (column.isExpression || (driver.storesAnyValue && column.size == kGuessedLength));
}

ResultColumn DescribeColumn(odbc::Column column, const Driver& driver) {
    ProviderCode code = ProviderCodeOf(driver, column.sqlType, platform::Utf8ToUtf16(column.typeName));
    // SQLite keeps floating-point values as eight-byte doubles, whatever the declared type.
    if (driver.storesAnyValue && code == ProviderCode::Float) code = ProviderCode::Double;
    const std::int32_t length =
        HasNoLimit(column, code, driver) ? kUnlimitedLength : static_cast<std::int32_t>(column.size);
    return {std::move(column), code, length};
}

SafeArray SchemaRow(const ResultColumn& column) {
    using namespace result_column_row;
    SafeArray row = SafeArray::OfSize(kSize);
    const std::span<Variant> cells = row.Variants();
    cells[kName] = platform::Utf8ToUtf16(column.described.name);
    cells[kLength] = column.length;
    // For a decimal the column size is its number of digits: decimal(10,2) gives precision 10 and
    // scale 2.
    cells[kPrecision] = IsDecimal(column.code) ? column.length : kNotApplicable;
    cells[kScale] = IsDecimal(column.code) ? std::int32_t{column.described.scale} : kNotApplicable;
    cells[kAllowsNull] = column.described.allowsNull;
    cells[kProviderCode] = column.code;
    cells[kAutoIncrement] = column.described.isAutoIncrement;
    return row;
}

template <typename ReadCell>
SafeArray ReadRow(odbc::Statement& statement, std::size_t columnCount, ReadCell readCell) {
    // Without columns there is no result set to fetch from, so Fetch is not tried.
    if (columnCount == 0 || !statement.Fetch()) return {};
    SafeArray row = SafeArray::OfSize(columnCount);
    const std::span<Variant> cells = row.Variants();
    for (std::size_t i = 0; i < columnCount; ++i) cells[i] = readCell(i);
    return row;
}

}  // namespace

Reader::Reader(std::shared_ptr<odbc::Statement> statement, const Driver& driver)
    : statement_(std::move(statement)), driver_(driver) {
    Describe();
}

void Reader::Describe() {
    const std::size_t count = statement_->ColumnCount();
    for (std::size_t i = 0; i < count; ++i) {
        columns_.push_back(DescribeColumn(statement_->Describe(i), driver_));
        wanted_.push_back(columns_.back().code);
    }
}

SafeArray Reader::Schema() const {
    if (columns_.empty()) return {};
    SafeArray schema = SafeArray::OfSize(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i) schema.Variants()[i] = SchemaRow(columns_[i]);
    return schema;
}

void Reader::Want(std::span<const std::int32_t> providerCodes) {
    // Surplus codes are ignored: with two columns and the codes None, VarChar and Int32, only the
    // second column changes.
    for (std::size_t i = 0; i < std::min(providerCodes.size(), wanted_.size()); ++i) {
        const ProviderCode code{providerCodes[i]};
        if (code != ProviderCode::None) wanted_[i] = code;
    }
}

SafeArray Reader::NextRow() {
    return ReadRow(*statement_, columns_.size(), [this](std::size_t index) { return ReadCell(index); });
}

Variant Reader::ReadCell(std::size_t index) {
    const ResultColumn& column = columns_[index];
    const std::optional<std::string_view> value = statement_->Read(index, IsBinary(wanted_[index]));
    // Where a column holds anything, its text is the stored value. Elsewhere an odd one is the driver's work.
    const bool checked = wanted_[index] == column.code || !driver_.storesAnyValue;
    // A null passes unchecked. The test uses the column's own code even when another is wanted. An
    // SQLite integer column that holds abc fails when read by its own code, but not when text is
    // wanted.
    if (value && checked && !ConvertsFaithfully(*value, column.code))
        throw odbc::Error("A value of column " + column.described.name + " cannot be read as its type.");
    return ToVariant(value, wanted_[index]);
}

bool Reader::NextResult() {
    // Describe appends, so both lists must be empty first.
    columns_.clear();
    wanted_.clear();
    while (columns_.empty() && statement_->NextResult()) Describe();
    return !columns_.empty();
}

std::vector<TextRow> ReadTextRows(odbc::Statement& statement) {
    const std::size_t columnCount = statement.ColumnCount();
    const auto readText = [&](std::size_t index) {
        return ToVariant(statement.Read(index), ProviderCode::VarChar);
    };
    std::vector<TextRow> rows;
    while (SafeArray row = ReadRow(statement, columnCount, readText)) rows.emplace_back(std::move(row));
    return rows;
}

}  // namespace vq::standin
