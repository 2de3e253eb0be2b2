#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/hresult.h"
#include "sdk/data_bridge.h"
#include "sdk/db_request.h"
#include "sdk/provider_code.h"

namespace vq::ado {

// Reads the elements of one row that the bridge owns. An element that is empty, null or of no use as the type
// asked for is absent. So is one past the end of the row, but the reader remembers that: an operation reads
// all it needs, asks TooShort once, and only then changes its record.
class SchemaRow {
public:
    explicit SchemaRow(SafeArrayView row) : row_(row) {}

    std::size_t Size() const { return row_.Size(); }
    bool TooShort() const { return tooShort_; }

    bool HoldsText(std::size_t index);
    std::optional<std::u16string> Text(std::size_t index);
    std::optional<std::int32_t> Number(std::size_t index);  // the nearest limit for one out of range
    std::optional<bool> Flag(std::size_t index);

    // These read an absent element as the empty text, 0 or false.
    std::u16string Name(std::size_t index) { return Text(index).value_or(u""); }
    std::int32_t Count(std::size_t index) { return Number(index).value_or(0); }
    std::uint32_t Length(std::size_t index) { return static_cast<std::uint32_t>(Count(index)); }
    bool IsSet(std::size_t index) { return Flag(index).value_or(false); }

    ProviderCode Code(std::size_t index, ProviderCode whenAbsent = ProviderCode::None) {
        return static_cast<ProviderCode>(Number(index).value_or(ProviderCodeField(whenAbsent)));
    }

    // A precision or a scale of a result column: 0 also where it does not apply.
    std::int32_t Digits(std::size_t index);

private:
    const Variant* Present(std::size_t index);

    SafeArrayView row_;
    bool tooShort_ = false;
};

// Reports a row that is too short.
HRESULT FailShortRow(DbRequest& request);

}  // namespace vq::ado
