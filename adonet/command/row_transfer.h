#pragma once

// One row from the bridge into the buffers that the runtime has attached to a request. A failure leaves its
// message in the request.

#include <cstddef>
#include <span>

#include "adonet/command/result_set.h"
#include "sdk/db_bindings.h"

namespace vq::ado {

// The provider codes in which the runtime wants the `columnCount` values of a row.
HRESULT PackBindingDescriptor(DbRequest& request, FetchProtocol protocol, std::size_t columnCount,
                              SafeArray& descriptor);

// Stops at the first value that cannot be stored.
HRESULT StoreRow(Connection& connection, FetchProtocol protocol, SafeArrayView row);

// The runtime's array of bindings.
std::span<NextResultColumn> BindingsOf(const DbRequest& request);

}  // namespace vq::ado
