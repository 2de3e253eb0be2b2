// Reading rows of the catalog's tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/hresult.h"
#include "sdk/data_bridge.h"

namespace vq::ado {

class Connection;

// Reads a row's values from left to right. A text reads as the number 0, anything else as the empty text,
// and so does whatever lies past the end of the row.
class StoredRow {
public:
    static constexpr std::size_t kLongestText = 511;

    explicit StoredRow(SafeArrayView values) : values_(values) {}

    bool AtEnd() const { return next_ >= values_.Size(); }

    // Without the blanks at both ends.
    std::u16string NextText(std::size_t limit = kLongestText);
    std::int32_t NextNumber();
    bool NextFlag();

private:
    SafeArrayView values_;
    std::size_t next_ = 0;
};

// Runs the query, and stops at the first row that is malformed or that `process` fails on.
HRESULT ForEachStoredRow(Connection& connection, std::u16string_view query,
                         const std::function<HRESULT(StoredRow)>& process);

}  // namespace vq::ado
