#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "soaplib/exception.h"

namespace soaplib {

struct XmlName {
    std::string_view name;
    std::string_view nameSpace;

    bool operator==(const XmlName&) const = default;
};

struct XmlAttribute {
    XmlName name;
    std::string_view value;
};

// Receives a document piece by piece. The texts are UTF-8 and last for the call only. An exception ends the
// parse and reaches the caller of ParseXml.
class XmlHandler {
public:
    // Namespace declarations are not among the attributes.
    virtual void StartElement(const XmlName& name, std::span<const XmlAttribute> attributes) = 0;
    // One run of text may come in several calls.
    virtual void Text(std::string_view text) = 0;
    virtual void EndElement() = 0;

protected:
    ~XmlHandler() = default;
};

// Parses a whole document with the system's parser. Throws one of the two errors below, or that of a bound
// in response_limits.h.
void ParseXml(std::string_view document, XmlHandler& handler);

// The same, with a parser that a client keeps for its documents, so that many small ones do not each set up
// the system's parser. One document at a time; after a failure it starts afresh.
class XmlParser {
public:
    XmlParser();
    ~XmlParser();
    XmlParser(const XmlParser&) = delete;
    XmlParser& operator=(const XmlParser&) = delete;

    void Parse(std::string_view document, XmlHandler& handler);

private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
};

inline SOAPException MalformedXmlError(const char* reason, unsigned long line) {
    return SOAPException::Format("The response is not well-formed XML: %s (line %lu)", reason, line);
}

// SOAP forbids a document type declaration, whose entities could name files or grow without bound.
inline SOAPException DoctypeError() {
    return SOAPException("The response holds a DOCTYPE, which a SOAP message must not");
}

}  // namespace soaplib
