#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "soaplib/printf_format.h"

namespace soaplib {

// Every failure that the library reports. what() is the message, in UTF-8.
class SOAPException : public std::runtime_error {
public:
    static constexpr std::size_t kMaxFormattedCharacters = 2047;

    // Takes the message as plain text, whole.
    using std::runtime_error::runtime_error;

    // Formats the message like printf and keeps its first kMaxFormattedCharacters characters.
    [[nodiscard]] static SOAPException Format(const char* format, ...) SOAPLIB_PRINTF(1, 2);
};

// The exchange with the server broke down: no connection, no trust, a timeout, a cut response.
class SOAPSocketException : public SOAPException {
public:
    using SOAPException::SOAPException;
};

class SOAPMemoryException : public SOAPException {
public:
    explicit SOAPMemoryException(const char* message = "Out of memory") : SOAPException(message) {}
};

// The marks around one part of a fault in the message of a SOAPFaultException.
struct FaultTag {
    std::string_view open;
    std::string_view close;
};

inline constexpr FaultTag kFaultCodeTag{"<vqsp_fcode>", "</vqsp_fcode>"};
inline constexpr FaultTag kFaultStringTag{"<vqsp_fstring>", "</vqsp_fstring>"};
inline constexpr FaultTag kFaultDetailTag{"<vqsp_fdetailmessage>", "</vqsp_fdetailmessage>"};

// The server answered with a SOAP fault. The message carries the three parts, each between its tags.
class SOAPFaultException : public SOAPException {
public:
    SOAPFaultException(std::string_view code, std::string_view string, std::string_view detail);
};

}  // namespace soaplib
