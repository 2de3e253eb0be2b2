#pragma once

#include "adonet/request_pool.h"
#include "sdk/db_schema_records.h"

namespace vq::ado {

// Replaces the request's describe list. Unless the new one is kept, the request is left without any.
class NewDescribeList {
public:
    explicit NewDescribeList(DbRequest& request) : request_(request) {
        if (request.describeList) HostFreeDescribeList(&request);
        request.describeList = Allocated(HostListCreate(request.pool, request.ownerTag));
    }
    NewDescribeList(const NewDescribeList&) = delete;
    NewDescribeList& operator=(const NewDescribeList&) = delete;
    ~NewDescribeList() {
        if (!kept_) HostFreeDescribeList(&request_);
    }

    // A zeroed record, whose texts the list frees with it.
    ColumnRecord& Append() {
        PoolPtr<ColumnRecord> column = PoolOf(request_).New<ColumnRecord>();
        if (!HostListAppend(request_.describeList, column.get())) throw std::bad_alloc();
        return *column.release();
    }

    void Keep() { kept_ = true; }

private:
    DbRequest& request_;
    bool kept_ = false;
};

}  // namespace vq::ado
