#include "standins/vqrth/reader.h"

#include "platform/text.h"
#include "standins/vqrth/data_types.h"
#include "standins/vqrth/values.h"

namespace vq::standin {
namespace {

ResultColumn DescribeColumn(odbc::Column column, const Driver& driver) {
    const ProviderCode code = ProviderCodeOf(driver, column.sqlType, platform::Utf8ToUtf16(column.typeName));
    // The size of a computed text is only the driver's guess, and callers cut values to it.
    const bool unlimited = IsLong(code) || column.size > SQLULEN{kUnlimitedLength} ||
                           (column.isExpression && code == ProviderCode::VarChar);
    const std::int32_t length = unlimited ? kUnlimitedLength : static_cast<std::int32_t>(column.size);
    return {std::move(column), code, length};
}

SafeArray SchemaRow(const ResultColumn& column) {
    using namespace result_column_row;
    SafeArray row = SafeArray::OfSize(kSize);
    const std::span<Variant> cells = row.Variants();
    cells[kName] = platform::Utf8ToUtf16(column.described.name);
    cells[kLength] = column.length;
    cells[kPrecision] = IsDecimal(column.code) ? column.length : kNotApplicable;
    cells[kScale] = IsDecimal(column.code) ? std::int32_t{column.described.scale} : kNotApplicable;
    cells[kAllowsNull] = column.described.allowsNull;
    cells[kProviderCode] = column.code;
    cells[kAutoIncrement] = column.described.isAutoIncrement;
    return row;
}

SafeArray ReadRow(odbc::Statement& statement, std::span<const ProviderCode> wanted) {
    if (wanted.empty() || !statement.Fetch()) return {};
    SafeArray row = SafeArray::OfSize(wanted.size());
    const std::span<Variant> cells = row.Variants();
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        cells[i] = ToVariant(statement.Read(i, IsBinary(wanted[i])), wanted[i]);
    }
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
    for (std::size_t i = 0; i < std::min(providerCodes.size(), wanted_.size()); ++i) {
        const ProviderCode code{providerCodes[i]};
        if (code != ProviderCode::None) wanted_[i] = code;
    }
}

SafeArray Reader::NextRow() {
    return ReadRow(*statement_, wanted_);
}

bool Reader::NextResult() {
    columns_.clear();
    wanted_.clear();
    while (columns_.empty() && statement_->NextResult()) Describe();
    return !columns_.empty();
}

std::vector<TextRow> ReadTextRows(odbc::Statement& statement) {
    const std::vector<ProviderCode> texts(statement.ColumnCount(), ProviderCode::VarChar);
    std::vector<TextRow> rows;
    while (SafeArray row = ReadRow(statement, texts)) rows.emplace_back(std::move(row));
    return rows;
}

}  // namespace vq::standin
