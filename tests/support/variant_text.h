// Variants as a test writes and reads them.
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string>

#include "platform/variant.h"

namespace vq::test {

// A variant that holds an array of variants: Row({Row({1, u"a"}), Row({2, {}})}) is a table.
inline platform::Variant Row(std::initializer_list<platform::Variant> elements) {
    return platform::SafeArray::Of(elements);
}

inline platform::Variant Bytes(std::initializer_list<std::uint8_t> bytes) {
    return platform::SafeArray::OfBytes({bytes.begin(), bytes.size()});
}

// empty, null (also for a null array), 'text', [1, 'a'], 0x00ff, true, object. An Int32 is its digits; other
// numbers name their type: int16(1), double(1.5).
std::string VariantText(const platform::Variant& value);

}  // namespace vq::test

namespace vq::platform {

// Lets GoogleTest show a variant.
void PrintTo(const Variant& value, std::ostream* out);

}  // namespace vq::platform
