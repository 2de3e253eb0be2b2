#pragma once

#include <string_view>

#include "soapclient/host_value_snapshot.h"
#include "soapclient/marshal/call_scope.h"
#include "soaplib/parameter.h"

namespace vq::soap {

// How a value is put into XML.
enum class ArrayStyle {
    Scalar = 0,     // one element that holds the value
    SoapArray = 1,  // a SOAP-encoded array in the element
    Siblings = 2,   // one element for each item, side by side and all named like the value
    Items = 3,      // one child of the element for each item
};

// One value and the element that it goes into. Everything is borrowed.
struct WriteContext {
    CallScope& scope;
    // In the sibling style it only carries the name, and is no part of the message.
    soaplib::SOAPParameter& element;
    soaplib::SOAPParameter& parent;
    // The qualified name of the value's type, or of the type of its items.
    std::u16string_view xmlType;
    // What the items are called, perhaps with a prefix.
    std::u16string_view itemText;
    const HostValueSnapshot& value;
};

// One element and the value that it goes into, which comes with the flags and the type of the script's
// variable.
struct ReadContext {
    CallScope& scope;
    // In the sibling style, the first sibling.
    const soaplib::SOAPParameter& element;
    std::u16string_view xmlType;
    HostValueSnapshot& value;
};

}  // namespace vq::soap
