// The string instance variables through which a proxy class describes its web service, and the names that
// are derived from XML qualified names.
//
// A view of a variable belongs to the runtime and is good until the native call returns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/host_session.h"

namespace soaplib {
enum class BindingStyle;
}

namespace vq::soap {

// The variable whose name is `name` in lower case; none when it is missing or null.
std::optional<std::u16string_view> GetProxyStringVariable(HostSession& session, HostObject proxy,
                                                          std::u16string_view name);

soaplib::BindingStyle GetBindingStyle(HostSession& session, HostObject proxy);
bool IsOmitSoapParameterType(HostSession& session, HostObject proxy);
bool IsDotNetService(HostSession& session, HostObject proxy);
// "YES" when the service's types are object classes and not structures; empty when the proxy does not say.
std::u16string_view GetUseNvo(HostSession& session, HostObject proxy);
// The kind of group that holds the classes of the service's types.
HostGroupKind GetTypeGroupKind(HostSession& session, HostObject proxy);
std::optional<std::u16string_view> GetSchemaTargetNamespace(HostSession& session, HostObject proxy);

// What the proxy generator records about its own run.
std::optional<std::u16string_view> GetCsNamespace(HostSession& session, HostObject proxy);
std::optional<std::u16string_view> GetCsAssembly(HostSession& session, HostObject proxy);
std::optional<std::u16string_view> GetCsClass(HostSession& session, HostObject proxy);
std::optional<std::u16string_view> GetProxyPrefix(HostSession& session, HostObject proxy);
std::u16string_view GetProxyTarget(HostSession& session, HostObject proxy);

// The namespace that the prefix of `qualifiedName` stands for; none for a name without a prefix.
std::optional<std::u16string_view> GetNamespaceForPrefix(HostSession& session, HostObject proxy,
                                                         std::u16string_view qualifiedName);
// The metadata text of a type that the service defines.
std::optional<std::u16string_view> GetTypeMetadata(HostSession& session, HostObject proxy,
                                                   std::u16string_view qualifiedName);
// The qualified name of the type's base; empty when it declares none.
std::u16string GetTypeBase(HostSession& session, HostObject proxy, std::u16string_view qualifiedName);

// The class that stands for a type of the service, or for an identifier; null when the runtime has none.
HostClass FindHostClassForIdentifier(HostSession& session, HostObject proxy,
                                     const std::u16string& identifier);
HostClass FindHostClassForType(HostSession& session, HostObject proxy, std::u16string_view qualifiedName);
// Null when the runtime has no such class or is out of memory.
HostObject CreateHostObjectForType(HostSession& session, HostObject proxy, std::u16string_view qualifiedName);

// "tns:Address" gives "tns__address", and "Order" gives "order__order".
std::u16string QNameToIdentifier(std::u16string_view qualifiedName);
// "tns:Address" gives "Address", a view of the name that it was given.
std::u16string_view GetLocalName(std::u16string_view qualifiedName);
// Only "A" to "Z" change.
void ToLowerInPlace(std::u16string& text);

}  // namespace vq::soap
