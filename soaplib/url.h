#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace soaplib {

struct Credentials {
    std::string user;
    std::string password;

    // What follows "Basic " in an authorization header.
    std::string BasicToken() const;
};

// An http or https address, with its credentials set apart so that they reach no message and no log.
struct Url {
    bool isSecure = false;
    std::string host;  // An IPv6 address keeps its brackets.
    std::uint16_t port = 0;
    std::string target;  // Path and query, from the first "/".
    std::optional<Credentials> credentials;

    // Throws SOAPException, whose text calls the URL by its `role` and quotes none of it.
    static Url Parse(std::string_view text, const char* role);

    std::string HostAndPort() const;
    std::string WithoutCredentials() const;
};

// Percent-encodes the bytes that cannot stand in a URI on the wire: blanks, quotes and all outside ASCII.
std::string EscapeUri(std::string_view text);

// Percent-encodes all but letters, digits and "-._~", so that the text cannot end the part it is put in.
std::string EscapeUriPart(std::string_view text);

}  // namespace soaplib
