/*
 * Tracks one result set from its schema to its last row. A command passes the slot from NewSchema
 * to the bridge and then reports the column count through SetState. Describe or DescribeNext uses
 * up the schema, and the fetches read rows through a shared helper, which sends the description of
 * the bindings with the first row request. Close resets the state and, if asked, closes the
 * bridge's reader.
 */
#include "adonet/command/result_set.h"

#include <utility>

#include "adonet/command/describe_list.h"
#include "adonet/command/row_transfer.h"
#include "adonet/connection.h"
#include "adonet/dialect/dialect.h"
#include "adonet/messages.h"
#include "adonet/syntax/sql_text.h"

namespace vq::ado {
namespace {

HRESULT FailNoSchema(DbRequest& request) {
    return Fail(request, u"Failed to retrieve resultset schema.");
}

}  // namespace

ResultSet::ResultSet(Connection& connection) : connection_(connection), request_(connection.Request()) {}

// Uses the connection to close a reader that is still open, so the connection must outlive the
// result set.
ResultSet::~ResultSet() {
    Close(/*closeReader=*/true);
}

// Empties the slot first, so a call that returns no schema cannot leave the previous one to be
// described.
SafeArray* ResultSet::NewSchema() {
    schema_ = {};
    return &schema_;
}

// Clearing `descriptorSent_` makes the next fetch describe its bindings anew, as the columns may
// differ.
void ResultSet::SetState(std::int32_t columnCount, StatementKind kind, bool multipleResults) {
    descriptorSent_ = false;
    columnCount_ = columnCount;
    multipleResults_ = multipleResults;
    // A statement that is merely described has columns but no reader to close.
    if (columnCount >= 1 && kind != StatementKind::DescribeOnly) readerOpen_ = true;
}

void ResultSet::Close(bool closeReader) noexcept {
    descriptorSent_ = false;
    columnCount_ = 0;
    multipleResults_ = false;
    schema_ = {};
    // The flag is cleared before the bridge is called, so closing twice reaches the bridge once.
    // With `closeReader` false the flag is still cleared, for a reader that the bridge has closed
    // itself.
    if (std::exchange(readerOpen_, false) && closeReader) {
        // The status is dropped because this method also runs in the destructor and has no way to
        // report it.
        BridgeStatus ignored = BridgeStatus::Ok;
        connection_.Bridge().CloseReader(&ignored);
    }
}

HRESULT ResultSet::Describe() {
    // The schema is moved out even if there are no columns, so it can be described once per
    // execution.
    const SafeArray schema = std::exchange(schema_, {});
    if (columnCount_ < 1) return kOk;

    Dialect& dialect = connection_.GetDialect();
    NewDescribeList columns(request_);
    for (std::size_t i = 0; std::cmp_less(i, columnCount_); ++i) {
        const Variant* row = schema.At(i);
        if (!row || !row->IsArray()) return FailNoSchema(request_);
        if (!row->Array()) return Fail(request_, u"Wrong result set schema data.");
        ColumnRecord& column = columns.Append();
        if (const HRESULT hr = dialect.DescribeResultColumns(row->Array(), column); Failed(hr)) return hr;
        // Folding comes after the dialect has filled in the record, since the name does not exist
        // before.
        if (dialect.KnownIdentifierCase() == IdentifierCase::Lower)
            FoldCase(column.name, IdentifierCase::Lower);
    }
    columns.Keep();
    return kOk;
}

HRESULT ResultSet::DescribeNext() {
    const SafeArray schema = std::exchange(schema_, {});
    if (columnCount_ < 1) return kOk;

    std::size_t next = 0;
    // The bindings, not the column count, set the number of rows read. The schema needs a row for
    // each binding, and further rows are ignored.
    for (NextResultColumn& binding : BindingsOf(request_)) {
        const Variant* row = schema.At(next++);
        if (!row || !row->Array()) return FailNoSchema(request_);
        const HRESULT hr = connection_.GetDialect().DescribeNextResultColumns(row->Array(), binding);
        if (Failed(hr)) return hr;
    }
    return kOk;
}

HRESULT ResultSet::FetchNext() {
    // With no further results expected, the bridge is asked to close the reader when the rows run
    // out.
    const bool closeAtEnd = !multipleResults_;
    const HRESULT hr = Fetch(FetchProtocol::DescribeList, closeAtEnd);
    if (hr != kFalse) return hr;

    request_.returnCode = ReturnCode::NoData;
    // The reader has been closed by the fetch itself, so just the state is reset. When more
    // results may follow, the state is kept.
    if (closeAtEnd) Close(/*closeReader=*/false);
    return kOk;
}

// At the end of the rows it moves on to the next result set at once. NoData then means that
// another one follows, while NoMoreResults is passed on unchanged.
HRESULT ResultSet::FetchOther() {
    if (const HRESULT hr = Fetch(FetchProtocol::Bindings, /*closeAtEnd=*/false); hr != kFalse) return hr;

    const HRESULT hr = connection_.NextResultSet();
    if (Succeeded(hr) && request_.returnCode != ReturnCode::NoMoreResults)
        request_.returnCode = ReturnCode::NoData;
    return hr;
}

// Returns kOk for a row, kFalse at the end of the rows and kFail for an error; the callers turn
// kFalse into a return code. Without columns it returns kOk and stores nothing.
HRESULT ResultSet::Fetch(FetchProtocol protocol, bool closeAtEnd) {
    if (columnCount_ < 1) return kOk;
    const auto abandon = [this] {
        Close(/*closeReader=*/true);
        return kFail;
    };

    SafeArray descriptor;
    // Later fetches pass a null descriptor, so the bridge has to keep the first one until SetState
    // or Close resets the flag.
    if (!descriptorSent_) {
        if (Failed(PackBindingDescriptor(request_, protocol, static_cast<std::size_t>(columnCount_),
                                         descriptor)))
            return abandon();
        descriptorSent_ = true;
    }
    SafeArray row;
    // A failed fetch leaves the reader open, whereas a failure to pack the descriptor or to store
    // the row closes it through `abandon`.
    if (Failed(connection_.CallBridge(&AdoNetBridge::FetchRow, descriptor, std::int32_t{closeAtEnd}, &row)))
        return kFail;
    if (!row) {
        request_.pendingState = PendingState::None;
        return kFalse;
    }
    return Failed(StoreRow(connection_, protocol, row)) ? abandon() : kOk;
}

}  // namespace vq::ado
