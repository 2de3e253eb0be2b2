/*
 * Lays out the children of a received SOAP array by index, following the size, offset and position
 * attributes. Deserialize settles the size and charges the empty places to the response's
 * allowance before it allocates; PlaceChildren then gives each child its place. The attributes
 * share one bracket syntax, which ParseArrayTag reads.
 */
#include "soapclient/marshal/xsd_value_array.h"

#include <charconv>
#include <limits>
#include <string>

#include "soapclient/marshal/qualified_names.h"
#include "soapclient/marshal/text_cursor.h"
#include "soaplib/exception.h"

namespace vq::soap {
namespace {

using soaplib::SOAPException;
using soaplib::SOAPParameter;

// None stands for both a missing attribute and empty brackets, so a caller's value_or covers the
// two cases alike.
std::optional<std::uint32_t> ReadArrayTag(const SOAPParameter& element, const soaplib::SOAPQName& tag) {
    const soaplib::SOAPQName* value = element.FindAttribute(tag);
    return value != nullptr ? ParseArrayTag(tag, value->GetName()) : std::nullopt;
}

// The caller passes at least one digit and no sign, so the parse can fail only by overflow:
// 2147483648 becomes 2147483647, or -2147483648 with a minus sign. A magnitude that parses can be
// negated without overflow.
std::int32_t ToSaturatedInt32(std::string_view digits, bool negative) {
    using Limits = std::numeric_limits<std::int32_t>;
    std::int32_t magnitude = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), magnitude).ec != std::errc())
        return negative ? Limits::min() : Limits::max();
    return negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<std::uint32_t> ParseArrayTag(const soaplib::SOAPQName& tag, std::string_view text) {
    // The last bracket counts, so "string[][3]" gives 3, the outer size.
    if (const std::size_t bracket = text.rfind('['); bracket != std::string_view::npos) {
        TextCursor cursor(text.substr(bracket + 1));
        if (cursor.Take(']')) return std::nullopt;
        cursor.SkipWhiteSpace();
        const bool negative = cursor.TakeSign();
        const std::string_view digits = cursor.TakeDigits();
        // The closing bracket must follow the digits at once and end the text, so "[2,3]" is
        // refused. "[-1]" is accepted and becomes 4294967295, which the callers' range checks have
        // to deal with.
        if (!digits.empty() && cursor.Rest() == "]")
            return static_cast<std::uint32_t>(ToSaturatedInt32(digits, negative));
    }
    throw SOAPException::Format("Invalid value for array encoding tag '%s': %s", tag.GetName().c_str(),
                                std::string(text).c_str());
}

XsdValueArray XsdValueArray::Deserialize(const SOAPParameter& element, CallScope& scope) {
    const auto found = static_cast<std::uint32_t>(element.GetParameterCount());
    if (element.IsNull()) {
        if (found != 0) throw SOAPException("Got xsi:nil attribute on array but parameter has values..");
        return {};
    }

    const std::uint32_t declared = ReadArrayTag(element, kEncodingArrayType).value_or(found);
    // This keeps the subtraction below from wrapping around.
    if (found > declared) {
        throw SOAPException::Format(
            "Error de-serializing array.  Too many values in array.  Array specified %u, found %u.", declared,
            found);
    }
    const std::uint32_t offset = ReadArrayTag(element, kEncodingOffset).value_or(0);

    // Must come before the resize, since the declared size is the sender's word. A size of "[-1]"
    // passes the test above as 4294967295 but exceeds the limit here. The sum is kept in the
    // scope, so many arrays of moderate size are stopped too.
    scope.unfilledPlaces += declared - found;
    if (scope.unfilledPlaces > kMaxUnfilledPlaces) throw soaplib::SOAPMemoryException();

    XsdValueArray values;
    values.places_.resize(declared);
    values.PlaceChildren(element, offset);
    return values;
}

void XsdValueArray::PlaceChildren(const SOAPParameter& element, std::uint32_t offset) {
    const std::size_t childCount = element.GetParameterCount();
    std::uint32_t next = offset;
    for (std::size_t at = 0; at < childCount; ++at) {
        const SOAPParameter& child = element.GetParameterAt(at);
        // A position moves the count forward for the children after it: with offset 2 and a second
        // child at "[5]", three children go to places 2, 5 and 6.
        const std::uint32_t position = ReadArrayTag(child, kEncodingPosition).value_or(next);
        // Places only ever increase, so no child can replace an earlier one.
        if (position < next) {
            throw SOAPException::Format(
                "Error decoding array, position attribute cannot point to a previous element. "
                "Current position: [%d], next position: [%d]",
                static_cast<int>(next), static_cast<int>(position));
        }
        // The count of children alone does not ensure this: with a size of 3 and an offset of 2, a
        // second child would go to place 3.
        if (position >= places_.size()) {
            throw SOAPException::Format(
                "Error decoding array, position out of range. Current size: [%d], requested position: [%d]",
                static_cast<int>(places_.size()), static_cast<int>(position));
        }
        places_[position] = &child;
        next = position + 1;
    }
}

}  // namespace vq::soap
