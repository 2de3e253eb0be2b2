#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "soapclient/marshal/xsd_value.h"

namespace vq::soap {

// A declared size costs its sender a few bytes and us the memory for every place. This many places may be
// left without an item, over all the arrays of one response.
inline constexpr std::uint64_t kMaxUnfilledPlaces = 1'048'576;

// The items of a received array, each at the place that "offset" and "position" give it. It borrows from the
// array's element.
class XsdValueArray {
public:
    // Throws SOAPException when the items do not fit the declared size, and SOAPMemoryException when the
    // response has used up kMaxUnfilledPlaces.
    static XsdValueArray Deserialize(const soaplib::SOAPParameter& element, CallScope& scope);

    std::size_t Count() const { return places_.size(); }
    // A place without an item holds the empty text.
    XsdValue operator[](std::size_t index) const {
        return places_[index] != nullptr ? XsdValue::GetParamText(*places_[index]) : XsdValue();
    }

private:
    void PlaceChildren(const soaplib::SOAPParameter& element, std::uint32_t offset);

    std::vector<const soaplib::SOAPParameter*> places_;
};

// The number in the last brackets of the text of the attribute `tag`; none when they are empty. The number is
// limited to the signed 32-bit range, and a negative one wraps around. Throws SOAPException for any other
// text.
std::optional<std::uint32_t> ParseArrayTag(const soaplib::SOAPQName& tag, std::string_view text);

}  // namespace vq::soap
