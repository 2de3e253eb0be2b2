#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "soaplib/parameter.h"

namespace soaplib {

// No element of a response lies deeper than this, so its readers may recurse.
inline constexpr std::size_t kMaxResponseDepth = 256;

class SOAPResponse {
public:
    // The answer to a one-way call: an element without a name or children.
    SOAPResponse() = default;
    explicit SOAPResponse(SOAPParameter method) : method_(std::move(method)) {}

    // The element whose children are the returned parameters. Every href in it has been replaced by the
    // value that it refers to.
    const SOAPParameter& GetMethodElement() const { return method_; }

private:
    SOAPParameter method_;
};

// Reads a SOAP 1.1 envelope from a peer that is not trusted. The method element is the body's child called
// `elementName` or, when that is empty, its first child that is not just a value for others to refer to.
//
// Throws SOAPFaultException for a fault, and SOAPException for a document that is no sound response.
SOAPResponse ReadResponse(std::string_view document, std::string_view elementName = {});

struct ReaderCache;

// The same, with what a client keeps from one response to the next.
SOAPResponse ReadResponse(std::string_view document, std::string_view elementName, ReaderCache& cache);

}  // namespace soaplib
