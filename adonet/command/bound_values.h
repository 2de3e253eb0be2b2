#pragma once

// The values that the runtime passes with a bound statement or a bound procedure call.

#include <span>
#include <vector>

#include "platform/hresult.h"
#include "sdk/data_bridge.h"
#include "sdk/db_bindings.h"
#include "sdk/db_request.h"

namespace vq::ado {

class Connection;

// The request's list of arguments, which can be given back to the runtime at the end of the scope.
class ArgumentBlock {
public:
    ArgumentBlock(DbRequest& request, bool release) : request_(request), release_(release) {}
    ArgumentBlock(const ArgumentBlock&) = delete;
    ArgumentBlock& operator=(const ArgumentBlock&) = delete;
    ~ArgumentBlock();

    std::vector<BindArgument*> Arguments() const;

private:
    DbRequest& request_;
    bool release_;
};

// A null leaves `value` empty.
HRESULT PackBoundValue(DbRequest& request, const BindArgument& argument, Variant& value);

// A provider code and a value for each argument.
HRESULT PackArgumentValues(const Connection& connection, std::span<BindArgument* const> arguments,
                           SafeArray& values);

}  // namespace vq::ado
