#pragma once

#include "sdk/db_function_codes.h"

namespace vq::ado {

class Connection;

// Carries out the connection's request, and leaves the outcome there.
using Handler = void (*)(Connection& connection);

// A code that has no handler of its own is a question for the dialect. The codes that make or end a context
// are the dispatcher's.
Handler HandlerFor(FunctionCode code);

}  // namespace vq::ado
