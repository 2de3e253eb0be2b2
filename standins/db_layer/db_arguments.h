// The argument block of a bound statement or of a remote procedure call.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/db_bindings.h"
#include "sdk/host_memory.h"

namespace vq::standin {

struct DbArgument {
    HostColumnType type;
    std::optional<std::string> value;  // as value_forms.h writes it; none for a null
    bool isOutput = false;
};

// Owns a list of BindArgument in a pool. Each buffer is exactly as large as its value.
class ArgumentBlock {
public:
    ArgumentBlock(Pool pool, const std::vector<DbArgument>& arguments);

    BindArgument& operator[](std::size_t index) const { return *records_.at(index); }

    // What the argument holds now, which for an output is the answer.
    std::optional<std::string> Value(std::size_t index) const;

    HostList* List() const { return list_.Get(); }

    // For a request that gives the block back itself.
    [[nodiscard]] HostList* Release() { return list_.Release(); }

private:
    PoolList<BindArgument> list_;
    std::vector<BindArgument*> records_;
};

}  // namespace vq::standin
