/*
 * Calls a procedure by sending ExecuteRpc with the name, the arguments and an optional return
 * argument in the request's fields, the last as a cast pointer.
 */
#pragma once

#include "tests/support/db_fixtures.h"

namespace vq::test {

inline ReturnCode CallRemotely(DbTransaction& db, std::string_view name, const ArgumentBlock& arguments,
                               BindArgument* returnValue = nullptr) {
    db.Request().textArgument1 = db.Keep(name);
    db.Request().textArgument2 = reinterpret_cast<char16_t*>(returnValue);
    db.Request().argument = arguments.List();
    return db.Send(FunctionCode::ExecuteRpc);
}

}  // namespace vq::test
