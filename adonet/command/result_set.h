#pragma once

#include <cstdint>

#include "platform/hresult.h"
#include "sdk/data_bridge.h"
#include "sdk/db_request.h"
#include "sdk/host_memory.h"

namespace vq::ado {

class Connection;

// The runtime's two ways of receiving rows.
enum class FetchProtocol {
    DescribeList,  // the request's describeList, which describing builds
    Bindings,      // the runtime's own array of bindings, which also carries long texts and blobs
};

// The rows that the connection's last statement returned, which stream from the bridge one at a time. The
// connection owns it and keeps the bridge alive for it; only the runtime's thread may call.
//
// An operation that fails has left its message and return code in the connection's request. Any of them may
// throw std::bad_alloc.
class ResultSet : public HostAllocated {
public:
    explicit ResultSet(Connection& connection);
    ResultSet(const ResultSet&) = delete;
    ResultSet& operator=(const ResultSet&) = delete;
    ~ResultSet();

    // 0 when there is no result.
    std::int32_t ColumnCount() const { return columnCount_; }

    // Drops the present schema, and answers the place where a bridge call puts the next one.
    SafeArray* NewSchema();

    // After a bridge call has produced `columnCount` columns. With `multipleResults` the bridge keeps its
    // reader open at the end of the rows.
    void SetState(std::int32_t columnCount, StatementKind kind, bool multipleResults);

    // Forgets the result. Without `closeReader` the bridge has ended its reader itself.
    void Close(bool closeReader) noexcept;

    // Each uses up the schema.
    HRESULT Describe();
    HRESULT DescribeNext();

    // One row into the runtime's buffers, or ReturnCode::NoData after the last. FetchOther then moves on to
    // the next result, and answers ReturnCode::NoMoreResults when there is none.
    HRESULT FetchNext();
    HRESULT FetchOther();

private:
    // kFalse at the end of the rows.
    HRESULT Fetch(FetchProtocol protocol, bool closeAtEnd);

    Connection& connection_;
    DbRequest& request_;
    SafeArray schema_;  // a row for each column
    std::int32_t columnCount_ = 0;
    bool descriptorSent_ = false;  // the bridge knows which forms the runtime wants
    bool multipleResults_ = false;
    bool readerOpen_ = false;
};

}  // namespace vq::ado
