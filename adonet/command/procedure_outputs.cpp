// The return value and the output parameters of a procedure call, as one row.

#include <utility>

#include "adonet/command/describe_list.h"
#include "adonet/command/row_transfer.h"
#include "adonet/command/sql_command.h"
#include "adonet/connection.h"
#include "adonet/dialect/column_draft.h"
#include "adonet/dialect/type_table.h"
#include "adonet/messages.h"
#include "adonet/request_pool.h"

namespace vq::ado {
namespace {

// Providers describe a row version parameter as eight bytes.
ProviderCode BindingCodeOf(const ProcedureOutput& output) {
    // A binary output of length 8 is bound as a row version, while one of length 16 keeps its
    // code. The rule looks at nothing but code and length, so it applies to any binary output of
    // eight bytes.
    constexpr std::uint32_t kRowVersionBytes = 8;
    const bool binary =
        output.providerCode == ProviderCode::Binary || output.providerCode == ProviderCode::VarBinary;
    return binary && output.length == kRowVersionBytes ? ProviderCode::RowVersion : output.providerCode;
}

}  // namespace

// Keeps the count in the request in step with the list. Changing `outputs_` directly would leave
// the runtime with a stale number of outputs.
void SqlCommand::SetOutputs(std::vector<ProcedureOutput> outputs) {
    outputs_ = std::move(outputs);
    request_.countArgument = OutputCount();
}

void SqlCommand::DiscardProcedureOutputs() {
    SetOutputs({});
}

// Has to run before the outputs are fetched, because fetching empties the list that is described
// here.
void SqlCommand::DescribeProcedureOutputs() {
    NewDescribeList columns(request_);
    for (const ProcedureOutput& output : outputs_) {
        const TypeTableRow type = LookupTypeTable(output.providerCode);
        ColumnRecord& column = columns.Append();
        // The name is copied into the request's pool and released to the record, so it does not
        // depend on `outputs_`, which is emptied sooner.
        column.name = PoolOf(request_).Copy(output.name).release();
        column.typeId = ProviderCodeField(output.providerCode);
        column.hostType = HostTypeField(type.hostType);
        column.length = BufferLength(type, output.length, LengthUnit::Characters);
        MarkDescribed(column);
    }
    columns.Keep();
}

// Stops at the shorter of the two lists: with three outputs and two bindings, the third output is
// not described, and surplus bindings are left as they were.
void SqlCommand::DescribeNextProcedureOutputs() {
    const std::span<NextResultColumn> bindings = BindingsOf(request_);
    for (std::size_t i = 0; i < outputs_.size() && i < bindings.size(); ++i)
        DescribeBinding(BindingCodeOf(outputs_[i]), outputs_[i].length, bindings[i]);
}

HRESULT SqlCommand::FetchProcedureOutputs() {
    return FetchOutputs(FetchProtocol::DescribeList, ReturnCode::NoData);
}

HRESULT SqlCommand::FetchProcedureOutputsNext() {
    return FetchOutputs(FetchProtocol::Bindings, ReturnCode::NoMoreResults);
}

// Both fetches share this path. They differ in how the runtime describes its buffers and in the
// code that tells it there is no row. The same protocol must be used to pack the descriptor and to
// store the row.
HRESULT SqlCommand::FetchOutputs(FetchProtocol protocol, ReturnCode whenNone) {
    const std::size_t count = outputs_.size();
    // The list is emptied before anything can fail, so the row is offered once and the next fetch
    // reports `whenNone`. The count is saved above because the descriptor still needs it.
    DiscardProcedureOutputs();
    if (count == 0) {
        request_.returnCode = whenNone;
        return kOk;
    }

    SafeArray descriptor;
    if (const HRESULT hr = PackBindingDescriptor(request_, protocol, count, descriptor); Failed(hr))
        return hr;
    SafeArray values;
    if (const HRESULT hr = connection_.CallBridge(&AdoNetBridge::GetOutputValues, descriptor, &values);
        Failed(hr))
        return hr;
    // The bridge can succeed without returning an array. As outputs were expected at this point,
    // that counts as a failure, not as the end of the rows.
    if (!values) return Fail(request_, u"Failed to get procedure output parm values.");
    return StoreRow(connection_, protocol, values);
}

}  // namespace vq::ado
