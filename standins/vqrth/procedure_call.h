// Calls of PostgreSQL's procedures and functions. The statement is built from the declaration in the system
// tables, so nothing that the caller gives, not even the name, becomes SQL.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/data_bridge.h"
#include "standins/vqrth/database.h"

namespace vq::standin {

struct CallArgument {
    std::u16string name;  // empty for an argument given by position
    ParameterDirection direction = ParameterDirection::Input;
    odbc::Parameter value;
};

struct CallOutput {
    ProviderCode code = ProviderCode::Int32;
    std::int32_t length = 0;
    std::optional<std::string> value;  // bytes when the code is binary, else text
};

struct CallResult {
    std::shared_ptr<odbc::Statement> rows;  // null when the call has no result set
    std::vector<CallOutput> outputs;        // one for each argument that is a return value or an output
};

// `name` may have an owner in front. What returns nothing of its own has the return value 0. Throws
// odbc::Error.
CallResult CallProcedure(Database& database, std::u16string_view name,
                         const std::vector<CallArgument>& arguments);

}  // namespace vq::standin
