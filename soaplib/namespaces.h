/*
 * Gives the namespace names of SOAP 1.1 and XML Schema, which are compared as exact text and not
 * followed as links.
 */
#pragma once

#include <string_view>

namespace soaplib {

inline constexpr std::string_view kEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr std::string_view kEncodingNamespace = "http://schemas.xmlsoap.org/soap/encoding/";
inline constexpr std::string_view kSchemaNamespace = "http://www.w3.org/2001/XMLSchema";
inline constexpr std::string_view kSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
// The earlier draft's namespace, whose null mark is xsi:null, not xsi:nil.
inline constexpr std::string_view kSchemaInstance1999Namespace = "http://www.w3.org/1999/XMLSchema-instance";

}  // namespace soaplib
