#pragma once

#include <string_view>

#include "soaplib/name_pool.h"
#include "soaplib/parameter.h"

namespace soaplib {

struct ElementTree {
    SOAPParameter root;
    bool hasReferences = false;  // Whether any element has an href.
};

// Turns a document into elements, marking the null ones and the structures. Throws SOAPException for one that
// is malformed, nests deeper than kMaxResponseDepth, or is shaped to cost far more than its size.
ElementTree ReadElements(std::string_view document);

// The same, taking the names from a pool that may outlive the document (see NamePool).
ElementTree ReadElements(std::string_view document, NamePool& names);

SOAPException NestingError();

}  // namespace soaplib
