// A procedure that the runtime calls like one of its own functions, with no text to parse.

#include <utility>

#include "adonet/command/call_parser.h"
#include "adonet/command/remote_arguments.h"
#include "adonet/command/sql_command.h"
#include "adonet/connection.h"
#include "adonet/dialect/type_table.h"
#include "adonet/messages.h"

namespace vq::ado {
namespace {

// Refers to the runtime's own argument, not to a copy, so outputs written through it reach the
// runtime.
struct RemoteParameter {
    ParameterDirection direction;
    BindArgument& argument;
};

// Puts the return value first, then the arguments in list order. The same vector is used to send
// the parameters and to place the outputs, so its order links the two steps.
std::vector<RemoteParameter> ParametersOf(HostList* arguments, BindArgument* returnValue) {
    std::vector<RemoteParameter> parameters;
    if (returnValue) parameters.push_back({ParameterDirection::ReturnValue, *returnValue});
    for (BindArgument& argument : ListRange<BindArgument>(arguments))
        parameters.push_back(
            {argument.isOutput ? ParameterDirection::Output : ParameterDirection::Input, argument});
    return parameters;
}

// An argument in a fixed text buffer is announced as a decimal. A return value is not, even with
// the same flag, and takes the code of its host type.
ProviderCode CodeOf(const RemoteParameter& parameter) {
    const bool isDecimal =
        parameter.direction != ParameterDirection::ReturnValue && HasFixedBuffer(parameter.argument);
    return isDecimal ? ProviderCode::Decimal : MapTypeCode(HostTypeOf(parameter.argument.hostType));
}

// A return value that is an array goes out too, which tells the bridge its size.
HRESULT PutValue(DbRequest& request, const RemoteParameter& parameter, Variant& element) {
    const BindArgument& argument = parameter.argument;
    // A single return value has nothing to send, whatever its indicator says. For other parameters
    // the null indicator decides, and this test is what lets PutArgumentValue rely on a value that
    // is not null.
    const bool hasValue = parameter.direction == ParameterDirection::ReturnValue
                              ? argument.isArray != 0
                              : argument.indicator != kNullIndicator;
    // The element stays empty, but its place in the triple has been used up by the caller, so the
    // next triple is not shifted.
    if (!hasValue) return kOk;
    return argument.isArray ? PutArgumentArray(request, argument, element)
                            : PutArgumentValue(request, argument, element);
}

// Writes direction, type code and value for each parameter, so two parameters take six elements.
// Without parameters `triples` stays null.
HRESULT PackParameters(DbRequest& request, std::span<const RemoteParameter> parameters, SafeArray& triples) {
    if (parameters.empty()) return kOk;
    // The full size is allocated before the loop, so the iterator stays valid while the elements
    // are filled.
    triples = SafeArray::OfSize(3 * parameters.size());
    auto element = triples.Variants().begin();
    for (const RemoteParameter& parameter : parameters) {
        *element++ = parameter.direction;
        *element++ = CodeOf(parameter);
        if (const HRESULT hr = PutValue(request, parameter, *element++); Failed(hr)) return hr;
    }
    return kOk;
}

// Returned values are matched by position among the parameters that are not inputs.
HRESULT CopyOutputs(const Connection& connection, SafeArrayView outputs,
                    std::span<const RemoteParameter> parameters) {
    DbRequest& request = connection.Request();
    std::size_t next = 0;
    for (const auto& [direction, argument] : parameters) {
        // Inputs do not advance `next`. For a return value, an input and an output, the bridge's
        // element 0 belongs to the return value and element 1 to the output.
        if (direction == ParameterDirection::Input) continue;
        const Variant* output = outputs.At(next++);
        // A missing element is an error here, unlike a null value, which arrives as an absent
        // variant. Arguments filled before this point keep their new values.
        if (!output) return Fail(request, Message::ArrayElementUnreadable);
        const HRESULT hr = argument.isArray ? CopyOutputArray(request, *output, argument)
                                            : CopyOutputValue(request, *output,
                                                              connection.GetSettings().TrimSpaces, argument);
        if (Failed(hr)) return hr;
    }
    return kOk;
}

}  // namespace

// Packs the parameters, makes the call, then writes the outputs back through the same parameter
// list. The argument blocks must therefore stay in place until the end.
HRESULT SqlCommand::ExecuteRpc(std::u16string_view name, HostList* arguments, BindArgument* returnValue) {
    const std::vector<RemoteParameter> parameters = ParametersOf(arguments, returnValue);
    SafeArray triples;
    if (const HRESULT hr = PackParameters(request_, parameters, triples); Failed(hr)) return hr;

    SafeArray outputs;
    std::int32_t rowsAffected = 0;
    const HRESULT hr = connection_.CallBridge(&AdoNetBridge::ExecuteRpc,
                                              Bstr(StripQuoteChars(name, request_.identifierQuoteChar)),
                                              triples, &outputs, &rowsAffected);
    if (Failed(hr)) return hr;
    // Reached after a successful call, so a failed one leaves the previous row count. If copying
    // the outputs fails afterwards, the new count remains.
    rowCount_ = rowsAffected;
    // Without an array of outputs the call still succeeds, and the arguments and their indicators
    // are left as they were.
    return outputs ? CopyOutputs(connection_, outputs, parameters) : hr;
}

}  // namespace vq::ado
