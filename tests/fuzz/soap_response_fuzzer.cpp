// Any bytes as a SOAP response: they give a tree within the promised depth, or a SOAPException.
#include <cstdint>
#include <cstdlib>

#include "soaplib/response.h"

namespace {

void CheckTree(const soaplib::SOAPParameter& element, std::size_t depth) {
    if (depth > soaplib::kMaxResponseDepth) std::abort();
    for (std::size_t i = 0; i < element.GetParameterCount(); ++i) {
        const soaplib::SOAPParameter& child = element.GetParameterAt(i);
        if (child.GetParent() != &element || child.GetName().GetName().empty()) std::abort();
        CheckTree(child, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    for (const char* wrapper : {"", "r"}) {
        try {
            CheckTree(soaplib::ReadResponse(document, wrapper).GetMethodElement(), 1);
        } catch (const soaplib::SOAPException&) {
            // Refusing the input is a right answer.
        }
    }
    return 0;
}
