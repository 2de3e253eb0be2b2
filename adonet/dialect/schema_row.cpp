#include "adonet/dialect/schema_row.h"

#include <algorithm>
#include <limits>

#include "adonet/messages.h"
#include "sdk/bridge_rows.h"

namespace vq::ado {

const Variant* SchemaRow::Present(std::size_t index) {
    const Variant* element = row_.At(index);
    if (!element) tooShort_ = true;
    return element && !element->IsAbsent() ? element : nullptr;
}

bool SchemaRow::HoldsText(std::size_t index) {
    const Variant* element = Present(index);
    return element && element->IsText();
}

std::optional<std::u16string> SchemaRow::Text(std::size_t index) {
    const Variant* element = Present(index);
    return element ? element->ToText() : std::nullopt;
}

std::optional<std::int32_t> SchemaRow::Number(std::size_t index) {
    using Limits = std::numeric_limits<std::int32_t>;
    const Variant* element = Present(index);
    const auto number = element ? element->To<std::int64_t>() : std::nullopt;
    if (!number) return std::nullopt;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(*number, Limits::min(), Limits::max()));
}

std::optional<bool> SchemaRow::Flag(std::size_t index) {
    const Variant* element = Present(index);
    return element ? element->To<bool>() : std::nullopt;
}

std::int32_t SchemaRow::Digits(std::size_t index) {
    const std::int32_t digits = Count(index);
    return digits == result_column_row::kNotApplicable ? 0 : digits;
}

HRESULT FailShortRow(DbRequest& request) {
    return Fail(request, Message::ArrayElementUnreadable);
}

}  // namespace vq::ado
