// Copies the properties of a soapvqcookie to and from OLE Automation values, by calling its script functions
// "get<property>" and "set<property>".
//
// A class that lacks such a function makes these throw NetSoapException, and a runtime that is out of memory
// std::bad_alloc.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/variant.h"
#include "sdk/host_session.h"

namespace vq::soap {

struct NetSoapException {
    std::int32_t code = 0;
    std::u16string message;
};

// The signature letter of a property: "S", "W", "B" or "L". Empty for a name that is no property.
std::u16string_view GetCookiePropertyType(std::u16string_view property);

// An empty variant for an empty letter. A date becomes a text in the user's form, empty when it is not set.
platform::Variant CookiePropertyToVariant(HostSession& session, HostObject cookie,
                                          std::u16string_view property, std::u16string_view letter);
platform::SafeArray CookieToSafeArray(HostSession& session, HostObject cookie,
                                      std::span<const std::u16string_view> properties);

// `signature` is "L" and the property's letter. A date is read from a text like "2024-03-07T09:30:05+01:00",
// whose offset is ignored; the empty text unsets it.
void VariantToCookieProperty(HostSession& session, HostObject cookie, std::u16string_view property,
                             const std::u16string& signature, const platform::Variant& value);
// Does nothing unless `values` holds an array of one variant for each property, numbered from 0.
void SafeArrayToCookie(HostSession& session, HostObject cookie, const platform::Variant& values,
                       std::span<const std::u16string_view> properties);

}  // namespace vq::soap
