#pragma once

#include <string_view>
#include <vector>

#include "sdk/db_schema_records.h"
#include "sdk/host_memory.h"

namespace vq::ado {

// What may happen to the rows of a foreign key when the row that they refer to is deleted.
struct DeleteRule {
    std::u16string_view displayText;
    std::u16string_view keyword;  // as it follows ON DELETE
};

// The rules of a server's ForeignKeyDeleteRule text, pointing into it. None when any lacks a keyword.
std::vector<DeleteRule> LoadForeignKeyDeleteRules(std::u16string_view text);

// Keeps the texts of a DeleteRuleList in the pool, where the runtime reads them after the request.
class DeleteRuleCache {
public:
    DeleteRuleCache(Pool pool, const std::vector<DeleteRule>& rules);

    DeleteRuleList List() const { return {count_, title_.get(), displayTexts_.get(), 0}; }

private:
    std::uint16_t count_;
    PoolText title_;
    PoolText displayTexts_;
};

}  // namespace vq::ado
