#pragma once

#include <string>

#include "soaplib/method.h"

namespace soaplib {

// Writes requests as XML. Any thread may call.
class XMLComposer {
public:
    // Puts every element on an indented line of its own, which changes no value. Process-wide; off at first.
    static void SetAddWhiteSpace(bool add);

    // The request's envelope, in UTF-8. Throws SOAPException for a name or a character that XML cannot carry.
    static std::string ComposeRequest(const SOAPMethod& method, BindingStyle style, bool omitParameterTypes);

    // Memory that one request leaves to the next, so that a client of many small calls does not ask the
    // heap for it each time.
    struct Buffers {
        std::string request;
        std::string head;
    };

    // The same, written into `buffers.request`, which it returns. The bytes are those of the form above.
    static const std::string& ComposeRequest(const SOAPMethod& method, BindingStyle style,
                                             bool omitParameterTypes, Buffers& buffers);
};

}  // namespace soaplib
