// Procedure calls that the runtime writes as "EXEC ..." texts.

#include <utility>

#include "adonet/command/bound_values.h"
#include "adonet/command/call_parser.h"
#include "adonet/command/sql_command.h"
#include "adonet/connection.h"
#include "adonet/dialect/dialect.h"
#include "adonet/dialect/schema_row.h"
#include "adonet/messages.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

// Names the return value both in the triples sent to the bridge and in the outputs announced by
// the text, so the two agree.
constexpr std::u16string_view kReturnValueName = u"RETURN_VALUE";

// Makes the bridge's (name, direction, value) triples.
class ParameterTriples {
public:
    // The bridge expects the directions of a bound call as VT_INT, and those of any other as VT_I4.
    ParameterTriples(const ProcedureCall& call, bool bound) : bound_(bound) {
        // The return value takes the first triple, ahead of the arguments. AnnouncedOutputs puts
        // it first too, and descriptions without names are matched to outputs by position, so both
        // orders have to stay the same.
        if (call.hasReturnValue) Add(kReturnValueName, ParameterDirection::ReturnValue, {});
    }

    // An unnamed argument sends an empty variant as its name, not an empty text. The three
    // elements must be appended in this order, since nothing but the position tells them apart.
    void Add(std::u16string_view name, ParameterDirection direction, Variant value) {
        elements_.push_back(name.empty() ? Variant() : Variant(name));
        elements_.push_back(bound_ ? Variant::Int(static_cast<std::int32_t>(direction)) : Variant(direction));
        elements_.push_back(std::move(value));
    }

    // Null for a call without parameters.
    SafeArray Take() { return elements_.empty() ? SafeArray() : SafeArray::Take(elements_); }

private:
    bool bound_;
    std::vector<Variant> elements_;
};

// An argument without a value still gets its triple, with an empty variant in third place, so
// later triples do not shift. A call with a return value and two arguments gives 3 * 3 = 9
// elements.
SafeArray PackTextParameters(const ProcedureCall& call) {
    ParameterTriples triples(call, /*bound=*/false);
    for (const auto& [direction, name, value] : call.arguments)
        triples.Add(name, direction, value ? Variant(*value) : Variant());
    return triples.Take();
}

// Values and parsed arguments are paired by index, so the call must have at least as many
// arguments as there are values; the parser is told that number. The value comes from the
// runtime's buffer, while name and direction come from the text.
HRESULT PackBoundProcedureArguments(DbRequest& request, const ProcedureCall& call,
                                    std::span<BindArgument* const> values, SafeArray& parameters) {
    ParameterTriples triples(call, /*bound=*/true);
    for (std::size_t i = 0; i < values.size(); ++i) {
        Variant value;
        // Leaves before `parameters` is assigned, so a failed value never hands the caller a
        // partly filled array.
        if (const HRESULT hr = PackBoundValue(request, *values[i], value); Failed(hr)) return hr;
        triples.Add(call.arguments[i].name, call.arguments[i].direction, std::move(value));
    }
    parameters = triples.Take();
    return kOk;
}

// For a long name or a failed binding, the parser must have left the offending argument as the
// last one in the call. The list may not be empty then, because back() is read without a check.
HRESULT FailParse(DbRequest& request, ParseOutcome outcome, const ProcedureCall& call) {
    switch (outcome) {
    case ParseOutcome::NameTooLong:
        // The message quotes just the beginning of the name, so its length stays bounded however
        // long the name is.
        return Fail(request, call.arguments.back().name.substr(0, kMaxBoundParameterNameLength) +
                                 u" is more than 128 characters.");
    case ParseOutcome::CannotBind:
        return Fail(request, LoadMessage(Message::CannotBindParameter, {call.arguments.back().name}));
    default: return Fail(request, Message::InvalidProcedureSyntax);
    }
}

// The outputs that the text of the call announces.
std::vector<ProcedureOutput> AnnouncedOutputs(const ProcedureCall& call) {
    // These entries have a name but no provider code or length yet; ReadOutputDescriptions fills
    // those in later. The order is the return value, then the output arguments as written.
    std::vector<ProcedureOutput> outputs;
    if (call.hasReturnValue) outputs.push_back({std::u16string(kReturnValueName)});
    for (const CallArgument& argument : call.arguments) {
        if (argument.direction == ParameterDirection::Output) outputs.push_back({argument.name});
    }
    return outputs;
}

// The description has a provider code and a length for each output, after its name if `named`.
HRESULT ReadOutputDescriptions(DbRequest& request, SafeArrayView description, bool named,
                               std::span<ProcedureOutput> outputs) {
    // `next` runs through one flat array for all outputs. With names, output 1 starts at element
    // 3; without them, it starts at element 2.
    SchemaRow elements(description);
    std::size_t next = 0;
    for (ProcedureOutput& output : outputs) {
        if (named) output.name = elements.Name(next++);
        output.providerCode = elements.Code(next++);
        output.length = elements.Length(next++);
    }
    // The length is checked once, after the loop, for all the reads above. Elements left over at
    // the end are not reported.
    return elements.TooShort() ? FailShortRow(request) : kOk;
}

// The outputs of a call whose text does not tell them.
HRESULT BuildOutputParameters(DbRequest& request, SafeArrayView description, bool named,
                              std::vector<ProcedureOutput>& outputs) {
    // The description alone decides how many outputs there are, and the fields read next overwrite
    // whatever the vector held. The division drops an incomplete group: 7 elements with names give
    // 2 outputs, and the last element is ignored.
    outputs.resize(description.Size() / (named ? 3 : 2));
    return ReadOutputDescriptions(request, description, named, outputs);
}

}  // namespace

// An owner from the connection settings wins. The default owner in the request is a fallback for
// SQL Server alone, so with other servers the owner may stay empty.
CallRules SqlCommand::RulesForCalls() const {
    std::u16string_view owner = connection_.GetSettings().DefaultProcOwner;
    if (owner.empty() && connection_.Server() == ServerKind::SqlServer)
        owner = platform::ViewOf(request_.defaultOwner);
    return {
        .provider = connection_.Provider(),
        .server = connection_.Server(),
        .quoteChar = request_.identifierQuoteChar,
        .owner = owner,
        .upperCaseNames = connection_.GetDialect().KnownIdentifierCase() == IdentifierCase::Upper,
        .bindAll = connection_.BindsProcedureArguments(),
    };
}

// Drops what an earlier call left behind. It has to run before any return that reports a failure,
// or the runtime could still fetch the outputs of the previous procedure.
void SqlCommand::BeginCall() {
    statementKind_ = StatementKind::Procedure;
    request_.textArgument1 = nullptr;
    request_.textArgument2 = nullptr;
    DiscardProcedureOutputs();
}

// Runs after failed calls as well. The callers start the column count at 0, so a bridge call that
// fails without setting it leaves no result set to read. Without columns there can be no further
// results either, and the flag is cleared before SetState copies it.
void SqlCommand::FinishCall(std::int32_t columnCount) {
    if (columnCount < 1) multipleResults_ = false;
    resultSet_.SetState(columnCount, statementKind_, multipleResults_);
}

// The bridge fills three things here: the description of the outputs, the column count and the
// schema slot of the result set. The result set takes over the count before the status is
// returned, so callers need not do it on either path.
HRESULT SqlCommand::SendProcedureCall(const ProcedureCall& call, SafeArrayView parameters, std::int32_t flag,
                                      SafeArray& outputDescription) {
    std::int32_t columnCount = 0;
    const HRESULT hr = connection_.CallBridge(&AdoNetBridge::ExecuteProcedure, Bstr(call.name), parameters,
                                              flag, &outputDescription, &columnCount, resultSet_.NewSchema());
    FinishCall(columnCount);
    return hr;
}

// Sends the call as a command text instead of a name with parameters. No outputs are collected on
// this path, so the list that BeginCall emptied stays empty. BeginCall must come first also
// because it sets the statement kind that is passed to the bridge.
HRESULT SqlCommand::ExecutePlainCall(std::u16string_view text, std::int32_t flag) {
    BeginCall();
    std::int32_t columnCount = 0;
    const HRESULT hr =
        connection_.CallBridge(&AdoNetBridge::Execute, Bstr(PlainCallText(text, connection_.Server())),
                               statementKind_, flag, &columnCount, resultSet_.NewSchema());
    FinishCall(columnCount);
    return hr;
}

// Parses the text, sends the call, then combines the outputs that the text announces with the
// bridge's description of them.
HRESULT SqlCommand::ExecuteProcedureCall(std::u16string_view text, std::int32_t flag) {
    ProcedureCall call;
    const ParseOutcome outcome = ParseProcedureCall(text, RulesForCalls(), call);
    // Tested before BeginCall, since ExecutePlainCall does that step itself.
    if (outcome == ParseOutcome::SendUnchanged) return ExecutePlainCall(text, flag);
    BeginCall();
    if (outcome != ParseOutcome::Parsed) return FailParse(request_, outcome, call);

    SafeArray description;
    HRESULT hr = SendProcedureCall(call, PackTextParameters(call), flag, description);
    std::vector<ProcedureOutput> outputs = AnnouncedOutputs(call);
    // Without a description the announced outputs are kept with their names alone.
    if (Succeeded(hr) && description) {
        // A parenthesised call takes its outputs from the description, names included, and the
        // announced ones are overwritten. Otherwise the description must follow the announced
        // order: for a return value and one output it has four elements, a code and a length for
        // RETURN_VALUE, then the same for the output.
        hr = call.parenthesised ? BuildOutputParameters(request_, description, /*named=*/true, outputs)
                                : ReadOutputDescriptions(request_, description, /*named=*/false, outputs);
    }
    // After a failure the list stays empty, as BeginCall left it.
    if (Succeeded(hr)) SetOutputs(std::move(outputs));
    return hr;
}

// The bound variant: the command text gives names and directions, and the runtime's argument block
// gives the values. Parsing needs the number of values, so the block is read first.
HRESULT SqlCommand::ExecuteBoundProcedure() {
    BeginCall();
    // Has to live as long as `values`, whose pointers are obtained from it.
    const ArgumentBlock block(request_, /*release=*/true);
    const std::vector<BindArgument*> values = block.Arguments();
    ProcedureCall call;
    const ParseOutcome outcome =
        ParseBoundProcedureCall(boundCommandText_, RulesForCalls(), values.size(), call);
    if (outcome != ParseOutcome::Parsed) return FailParse(request_, outcome, call);
    SafeArray parameters;
    if (const HRESULT hr = PackBoundProcedureArguments(request_, call, values, parameters); Failed(hr))
        return hr;

    // Must be set before the call is sent, because FinishCall passes it on to the result set, or
    // clears it when there are no columns.
    multipleResults_ = true;
    SafeArray description;
    std::vector<ProcedureOutput> outputs;
    HRESULT hr = SendProcedureCall(call, parameters, /*flag=*/0, description);
    // The outputs announced by the text are not used here. Without parentheses the description has
    // no names, and the outputs stay unnamed.
    if (Succeeded(hr)) hr = BuildOutputParameters(request_, description, call.parenthesised, outputs);
    if (Succeeded(hr)) SetOutputs(std::move(outputs));
    return hr;
}

}  // namespace vq::ado
