#pragma once

#include <string_view>

#include "soapclient/host_value_snapshot.h"
#include "soapclient/marshal/call_scope.h"
#include "soaplib/parameter.h"

namespace vq::soap {

// One value and its element. Everything is borrowed, and the side that is only read is const.
template <class Element, class Value>
struct MarshalContext {
    CallScope& scope;
    Element& element;
    // The qualified name of the value's type, or of the type of its items.
    std::u16string_view xmlType;
    Value& value;
};

// In the sibling style the element only carries the name, and is no part of the message.
struct WriteContext : MarshalContext<soaplib::SOAPParameter, const HostValueSnapshot> {
    // What the items are called, perhaps with a prefix.
    std::u16string_view itemText;
    soaplib::SOAPParameter& parent;
};

// The value comes with the flags and the type of the script's variable. In the sibling style the element is
// the first sibling.
using ReadContext = MarshalContext<const soaplib::SOAPParameter, HostValueSnapshot>;

}  // namespace vq::soap
