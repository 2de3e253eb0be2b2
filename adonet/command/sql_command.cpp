/*
 * Sorts a statement by its leading verb, sends it through the bridge and files the count that
 * comes back. The kind found at the start steers the rest: which bridge call is made, whether
 * further results may follow, and whether the count means rows or columns. Bound statements take
 * two steps, first keeping the text and then running it with arguments. After that the same
 * statement can be run again with new arguments and no text.
 */
#include "adonet/command/sql_command.h"

#include <algorithm>
#include <utility>

#include "adonet/command/bound_values.h"
#include "adonet/connection.h"
#include "adonet/messages.h"
#include "adonet/provider.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

// What the bridge is given with every statement that is not a procedure call.
constexpr std::int32_t kStatementFlag = 1;

// `changesData` marks the verbs after which the server may be asked for its own row count. Verbs
// such as create have no result either, but are not asked about.
struct Verb {
    std::u16string_view prefix;
    StatementKind kind;
    bool changesData = false;
};
// Only the beginning of the text is compared, so "exec" covers "execute" as well.
constexpr Verb kVerbs[] = {
    {u"select", StatementKind::DescribeOnly},  // if the request asks for no more
    {u"exec", StatementKind::Procedure},        {u"begin", StatementKind::Block},
    {u"declare", StatementKind::Block},         {u"update", StatementKind::NoResult, true},
    {u"delete", StatementKind::NoResult, true}, {u"insert", StatementKind::NoResult, true},
    {u"create", StatementKind::NoResult},       {u"alter", StatementKind::NoResult},
    {u"drop", StatementKind::NoResult},         {u"revoke", StatementKind::NoResult},
    {u"grant", StatementKind::NoResult},
};

// A text that matches no verb, such as one starting with "with", counts as a query.
Verb VerbOf(std::u16string_view text) {
    for (const Verb& verb : kVerbs) {
        if (platform::StartsWithIgnoringCase(text, verb.prefix)) return verb;
    }
    return {{}, StatementKind::Query};
}

}  // namespace

SqlCommand::SqlCommand(Connection& connection, ResultSet& resultSet)
    : connection_(connection), request_(connection.Request()), resultSet_(resultSet) {}

// `rerunKind_` is left alone, so that the last bound statement can still be run again after a
// reset. A text that was kept but not yet run is lost.
void SqlCommand::Reset() noexcept {
    statementKind_ = StatementKind::None;
    rowCount_ = 0;
    executedAtPrepare_ = false;
    multipleResults_ = false;
    boundCommandText_.clear();
    outputs_.clear();
    resultSet_.Close(/*closeReader=*/true);
}

void SqlCommand::ClassifySqlVerb(std::u16string_view text) {
    statementKind_ = VerbOf(text).kind;
    // DescribeOnly survives only for a prepare request whose argumentA is 0. Any other request
    // turns a select into a full query.
    const bool describeOnly = request_.functionCode == FunctionCode::Prepare && request_.argumentA == 0;
    if (statementKind_ == StatementKind::DescribeOnly && !describeOnly) statementKind_ = StatementKind::Query;
}

HRESULT SqlCommand::ExecuteStatement(std::u16string_view text) {
    ClassifySqlVerb(text);
    if (statementKind_ == StatementKind::Procedure) {
        // Further results of a procedure are expected only on a connection that is not shared.
        multipleResults_ = connection_.GetSettings().ShareID == 0;
        return ExecuteProcedureCall(text, kStatementFlag);
    }
    if (statementKind_ == StatementKind::Block) {
        multipleResults_ = true;
        if (connection_.SharesConnection())
            request_.sharedExecuteMark = static_cast<std::uint32_t>(statementKind_);
    }

    std::int32_t count = 0;
    // The schema of the previous result is dropped here, before the outcome of the call is known.
    const HRESULT hr = connection_.CallBridge(&AdoNetBridge::Execute, Bstr(text), statementKind_,
                                              kStatementFlag, &count, resultSet_.NewSchema());
    return Failed(hr) ? hr : TakeCount(count, VerbOf(text).changesData);
}

HRESULT SqlCommand::ExecuteImmediate(std::u16string_view text) {
    // Nothing is remembered of an immediate statement: its verb only serves to filter out calls
    // and blocks, which answer success unsent, and its count is discarded.
    statementKind_ = StatementKind::None;
    const StatementKind kind = VerbOf(text).kind;
    if (kind == StatementKind::Procedure || kind == StatementKind::Block) return kOk;

    std::int32_t unused = 0;
    return connection_.CallBridge(&AdoNetBridge::Execute, Bstr(text), StatementKind::Immediate,
                                  kStatementFlag, &unused, resultSet_.NewSchema());
}

void SqlCommand::SetBoundCommandText(std::u16string_view text) {
    // From here on a run needs the new text, as the kind of the earlier statement is gone.
    rerunKind_ = StatementKind::None;
    boundCommandText_ = text;
}

HRESULT SqlCommand::ExecuteWithArguments(bool releaseArguments) {
    const ArgumentBlock block(request_, releaseArguments);
    const std::vector<BindArgument*> arguments = block.Arguments();
    if (arguments.empty()) return Fail(request_, u"A bound statement needs at least one argument.");
    SafeArray values;
    if (const HRESULT hr = PackArgumentValues(connection_, arguments, values); Failed(hr)) return hr;

    // Stays empty on a rerun, for which the bridge uses the statement it has kept.
    Bstr text;
    // On a rerun the verb is no longer at hand, so the statement is taken to change data.
    // TakeCount looks at this only for the kind NoResult.
    bool changesData = true;
    if (!boundCommandText_.empty()) {
        text = Bstr(boundCommandText_);
        // Cleared before the call, so that the text is sent once and the next run counts as a
        // rerun.
        boundCommandText_.clear();
        ClassifySqlVerb(text.Text());
        rerunKind_ = statementKind_;
        changesData = VerbOf(text.Text()).changesData;
    }
    // Reached when no text was ever kept, or when the one kept last was empty.
    if (rerunKind_ == StatementKind::None)
        return Fail(request_, u"There is no bound statement to run again.");
    statementKind_ = rerunKind_;  // a commit or a failure may have reset the command since

    std::int32_t count = 0;
    const HRESULT hr = connection_.CallBridge(&AdoNetBridge::ExecuteWithValues, text, values, statementKind_,
                                              &count, resultSet_.NewSchema());
    return Failed(hr) ? hr : TakeCount(count, changesData);
}

// The bridge counts the affected rows of a statement without a result, and the columns of any other.
HRESULT SqlCommand::TakeCount(std::int32_t count, bool changesData) {
    if (statementKind_ != StatementKind::NoResult) {
        resultSet_.SetState(count, statementKind_, multipleResults_);
        return kOk;
    }
    rowCount_ = count;
    // The extra query costs a round trip, so it is made only if the setting asks for it and the
    // server knows @@rowcount.
    const bool asksServer = connection_.GetSettings().ReCheckRows && SpeaksTransactSql(connection_.Server());
    return changesData && asksServer ? GetAffectedRowCount() : kOk;
}

// The provider's own count includes the rows that triggers have changed.
HRESULT SqlCommand::GetAffectedRowCount() {
    // Has to follow the statement directly on the same session, because the next statement there
    // changes @@rowcount.
    Variant count;
    const HRESULT hr =
        connection_.CallBridge(&AdoNetBridge::ExecuteScalar, Bstr(u"select @@rowcount"), &count);
    if (Failed(hr) || count.IsAbsent()) return hr;
    // The answer may come as text or as a number. One that does not convert leaves the bridge's
    // count in place, as a null does above.
    rowCount_ = count.IsText() ? static_cast<std::int32_t>(LeadingInteger(count.Text()))
                               : count.To<std::int32_t>().value_or(rowCount_);
    return hr;
}

}  // namespace vq::ado
