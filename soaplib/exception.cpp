/*
 * Words the messages of the library's exceptions. One path formats like printf and cuts the
 * result; the other puts the three parts of a SOAP fault into one text, in a fixed order.
 */
#include "soaplib/exception.h"

#include "soaplib/characters.h"

namespace soaplib {
namespace {

std::string Tagged(const FaultTag& tag, std::string_view text) {
    return std::string(tag.open).append(text).append(tag.close);
}

}  // namespace

SOAPException SOAPException::Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = FormatArguments(format, arguments);
    va_end(arguments);
    return SOAPException(std::string(FirstCharacters(text, kMaxFormattedCharacters)));
}

// An empty part still leaves its pair of tags, so the message has all three pairs.
SOAPFaultException::SOAPFaultException(std::string_view code, std::string_view string,
                                       std::string_view detail)
    : SOAPException("SOAP fault: " + Tagged(kFaultCodeTag, code) + Tagged(kFaultStringTag, string) +
                    Tagged(kFaultDetailTag, detail)) {}

}  // namespace soaplib
