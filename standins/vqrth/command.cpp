#include "standins/vqrth/command.h"

#include <algorithm>

#include "standins/vqrth/values.h"

namespace vq::standin {

std::int32_t FinishWithoutRows(odbc::Statement& statement) {
    std::int64_t rows = statement.RowsAffected();
    if (rows == 0 && statement.ColumnCount() > 0) {  // SQLite's driver does not count what RETURNING returns
        while (statement.Fetch()) ++rows;
    }
    while (statement.NextResult()) rows += statement.RowsAffected();
    return static_cast<std::int32_t>(std::min<std::int64_t>(rows, INT32_MAX));
}

Command::Outcome Command::Execute(std::u16string_view text, StatementKind kind) {
    CloseReader();
    if (kind != StatementKind::DescribeOnly) return TakeResults(database_.Execute(text), kind);
    reader_.emplace(database_.Prepare(text), database_.GetDriver());
    Outcome outcome = CurrentResult();
    CloseReader();
    return outcome;
}

Command::Outcome Command::ExecuteWithValues(BstrView text, std::vector<odbc::Parameter> values,
                                            StatementKind kind) {
    CloseReader();
    if (text) {
        prepared_.reset();  // a text that is refused must not leave the old one to be run again
        prepared_ = database_.Prepare(text.Text());
    }
    if (!prepared_) throw odbc::Error("There is no statement to run again.");
    prepared_->Execute(std::move(values));
    return TakeResults(prepared_, kind);
}

Command::Outcome Command::Call(std::u16string_view procedure, const std::vector<CallArgument>& arguments) {
    CloseReader();
    outputs_.clear();
    CallResult result = CallProcedure(database_, procedure, arguments);
    outputs_ = std::move(result.outputs);
    return result.rows ? TakeResults(result.rows, StatementKind::Procedure) : Outcome();
}

Command::Outcome Command::TakeResults(const std::shared_ptr<odbc::Statement>& statement, StatementKind kind) {
    if (kind == StatementKind::NoResult || kind == StatementKind::Immediate)
        return {FinishWithoutRows(*statement)};
    reader_.emplace(statement, database_.GetDriver());
    return reader_->Columns().empty() ? NextResult() : CurrentResult();
}

Command::Outcome Command::CurrentResult() {
    return {static_cast<std::int32_t>(reader_->Columns().size()), reader_->Schema()};
}

Command::Outcome Command::NextResult() {
    if (reader_ && reader_->NextResult()) return CurrentResult();
    CloseReader();
    return {};
}

SafeArray Command::FetchRow(std::span<const std::int32_t> providerCodes, bool closeAtEnd) {
    if (!reader_) return {};
    reader_->Want(providerCodes);
    SafeArray row = reader_->NextRow();
    if (!row && closeAtEnd) CloseReader();
    return row;
}

SafeArray Command::DescribeOutputs() const {
    std::vector<Variant> description;
    for (const CallOutput& output : outputs_)
        description.insert(description.end(), {output.code, output.length});
    return description.empty() ? SafeArray() : SafeArray::Take(description);
}

SafeArray Command::OutputValues(std::span<const std::int32_t> providerCodes) const {
    std::vector<Variant> values;
    for (const CallOutput& output : outputs_) {
        const std::size_t i = values.size();
        values.push_back(
            ToVariant(output.value, i < providerCodes.size() ? ProviderCode{providerCodes[i]} : output.code));
    }
    return values.empty() ? SafeArray() : SafeArray::Take(values);
}

}  // namespace vq::standin
