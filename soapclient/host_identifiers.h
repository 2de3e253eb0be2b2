// Finding the script classes that a proxy generator made for a service's names.
#pragma once

#include <string>
#include <string_view>

#include "sdk/host_session.h"

namespace vq::soap {

// The proxy's name prefix and `name`, as a legal lower-case identifier.
std::u16string BuildHostIdentifier(HostSession& session, HostObject proxy, std::u16string_view name);
// The identifier for a type name such as "Shop.Orders.Item[]" or "Shop.Item&".
std::u16string TypeNameToHostIdentifier(HostSession& session, HostObject proxy, std::u16string_view typeName);

// Both give null when the runtime has no such class.
HostClass FindHostClassForName(HostSession& session, HostObject proxy, std::u16string_view name);
HostObject CreateHostObjectForName(HostSession& session, HostObject proxy, std::u16string_view name);

// Whether `value` holds an object of a proper descendant of `className`. `valueClassName` receives the name
// of the object's own class whenever there is an object.
bool IsDerivedFromClass(HostSession& session, HostValue& value, std::u16string_view className,
                        std::u16string& valueClassName);

// The part after the first "."; the whole text when there is none.
std::u16string_view TextAfterFirstDot(std::u16string_view text);

// The piece of the proxy's variable `name` that starts at its first blank and has as many units as `name`
// has beyond the proxy's name prefix. False, with `tail` untouched, when the variable holds no blank.
bool GetProxyVariableTail(HostSession& session, HostObject proxy, std::u16string_view name,
                          std::u16string& tail);

}  // namespace vq::soap
