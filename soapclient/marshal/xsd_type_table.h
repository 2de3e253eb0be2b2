// The XML Schema types that a script value can travel as.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "soapclient/host_value_snapshot.h"
#include "soapclient/marshal/call_scope.h"

namespace vq::soap {

struct XsdType {
    std::u16string_view name;
    HostValueType hostType;
    // The namespaces in which the name means this type.
    std::span<const std::u16string_view> namespaces;
    // False for the two types that are always sent empty and whose text is never read.
    bool carriesValue;

    // Between a value that is not null and its UTF-8 text. The value's type is one that the row accepts, and
    // FromText leaves it as it is. Both throw SOAPException when the value or the text does not fit, and then
    // change nothing.
    std::string (*ToText)(HostSession& session, const HostValueSnapshot& snapshot);
    void (*FromText)(HostSession& session, std::string_view text, HostValueSnapshot& snapshot);
};

// The row that a qualified name stands for in the proxy's namespaces, or null.
const XsdType* LookupXsdType(const CallScope& scope, std::u16string_view xmlType);

// The row through which a script value of `hostType` travels as `xmlType`: the type's own, or else that of
// its declared base. Throws SOAPException when neither fits.
const XsdType& ResolveXsdType(const CallScope& scope, std::u16string_view xmlType, HostValueType hostType);

[[noreturn]] void ThrowCannotMap(std::u16string_view xmlType);

}  // namespace vq::soap
