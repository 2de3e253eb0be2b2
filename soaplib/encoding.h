#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace soaplib {

struct XmlProlog {
    std::optional<std::string> encoding;  // In lower case.
    std::string_view rest;                // The document after its byte order mark and XML declaration.
};

// Reads the start of a document. A byte order mark outranks the declaration.
XmlProlog ReadProlog(std::string_view document);

// Rewrites as UTF-8 a document that is in ISO-8859-1 by its own word or, when it names no encoding, by the
// HTTP Content-Type, which a parser never sees. Any other document is left to the parser.
void ConvertLatin1(std::string& document, std::string_view contentType);

}  // namespace soaplib
