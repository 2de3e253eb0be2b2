#pragma once

#include <string_view>

#include "soaplib/name_pool.h"
#include "soaplib/parameter.h"
#include "soaplib/xml_parser.h"

namespace soaplib {

struct ElementTree {
    SOAPParameter root;
    bool hasReferences = false;  // Whether any element has an href.
};

// Turns a document into elements, marking the null ones and the structures. Throws SOAPException for one that
// is malformed, nests deeper than kMaxResponseDepth, or is shaped to cost far more than its size.
ElementTree ReadElements(std::string_view document);

// What reading one response leaves for the next of the same client.
struct ReaderCache {
    NamePool names;
    XmlParser parser;
};

// The same, with the names and the parser of a client's earlier responses.
ElementTree ReadElements(std::string_view document, ReaderCache& cache);

SOAPException NestingError();

}  // namespace soaplib
