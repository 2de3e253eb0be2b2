#pragma once

// The arguments of a remote procedure call, which may be arrays, and whose buffers receive the outputs. A
// failure leaves its message in the request.

#include "platform/hresult.h"
#include "sdk/data_bridge.h"
#include "sdk/db_bindings.h"
#include "sdk/db_request.h"

namespace vq::ado {

// The caller has made sure that the argument is not null. An array without elements leaves `element` empty.
HRESULT PutArgumentValue(DbRequest& request, const BindArgument& argument, Variant& element);
HRESULT PutArgumentArray(DbRequest& request, const BindArgument& argument, Variant& element);

// A text or a blob that does not fit replaces the buffer, unless that is a fixed one.
HRESULT CopyOutputValue(DbRequest& request, const Variant& output, bool trimSpaces, BindArgument& argument);

// Elements that the output lacks become null.
HRESULT CopyOutputArray(DbRequest& request, const Variant& output, BindArgument& argument);

// A fixed text buffer holds a decimal number.
bool HasFixedBuffer(const BindArgument& argument);

}  // namespace vq::ado
