#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "standins/vqrth/procedure_call.h"
#include "standins/vqrth/reader.h"

namespace vq::standin {

// What one numbered transaction has under way. All of them share the connection's one database transaction.
// Running a statement ends the reader of the one before. Operations throw odbc::Error.
class Command {
public:
    struct Outcome {
        std::int32_t count = 0;  // of rows affected or of result columns, by the kind of statement
        SafeArray schema;
    };

    explicit Command(Database& database) : database_(database) {}

    Outcome Execute(std::u16string_view text, StatementKind kind);
    // Without a text, runs the last one that came through here again.
    Outcome ExecuteWithValues(BstrView text, std::vector<odbc::Parameter> values, StatementKind kind);
    Outcome Call(std::u16string_view procedure, const std::vector<CallArgument>& arguments);

    // Of the last call: a provider code and a length for each output, and their values. Null without outputs.
    SafeArray DescribeOutputs() const;
    SafeArray OutputValues(std::span<const std::int32_t> providerCodes) const;

    SafeArray FetchRow(std::span<const std::int32_t> providerCodes, bool closeAtEnd);
    Outcome NextResult();
    void CloseReader() { reader_.reset(); }

private:
    Outcome TakeResults(const std::shared_ptr<odbc::Statement>& statement, StatementKind kind);
    Outcome CurrentResult();

    Database& database_;
    std::shared_ptr<odbc::Statement> prepared_;
    std::optional<Reader> reader_;
    std::vector<CallOutput> outputs_;
};

// Lets the rest of a batch run, and answers how many rows the whole of it has affected.
std::int32_t FinishWithoutRows(odbc::Statement& statement);

}  // namespace vq::standin
