// Any bytes as a SOAP response: they give a tree within the promised depth, or a SOAPException. That tree
// then goes through the readers of arrays, structures and values, into a runtime that notices every misuse.
#include <cstdint>
#include <cstdlib>

#include "soaplib/response.h"
#include "tests/support/offline_service.h"

namespace {

void CheckTree(const soaplib::SOAPParameter& element, std::size_t depth) {
    if (depth > soaplib::kMaxResponseDepth) std::abort();
    for (std::size_t i = 0; i < element.GetParameterCount(); ++i) {
        const soaplib::SOAPParameter& child = element.GetParameterAt(i);
        if (child.GetParent() != &element || child.GetName().GetName().empty()) std::abort();
        CheckTree(child, depth + 1);
    }
}

// A member that does not convert becomes null and the reading goes on, so most types are members.
void ReadValues(std::string_view document) {
    using vq::standin::kNull;

    vq::test::OfflineService service;
    service.variables["__tns__node"] =
        "Node(xsd:boolean b, xsd:unsignedByte y, xsd:long k, xsd:float f, xsd:double d, xsd:decimal m, "
        "xsd:anyURI u, xsd:date day, xsd:time t, xsd:dateTime w, xsd:base64Binary x, xsd:hexBinary h, "
        "xsd:string [SoapElementName] l, xsd:int [XMLElementName] n, tns:Node node, "
        "tns:Node [SoapElementName] nodes, tns:Node [XMLElementName] s)@tns";
    service.runtime.DefineStructure(
        "tns__node", {"boolean b", "long y", "longlong k", "real f", "double d", "decimal m", "string u",
                      "date day", "time t", "datetime w", "blob x", "blob h", "string l[]", "long n[]",
                      "tns__node node", "tns__node nodes[]", "tns__node s[]"});
    service.CallWithDocument("any f(ref string a, ref long l[], ref tns__node node)",
                             "([out] xsd:string a, [out] xsd:int [ElementName] l, [out] tns:Node node) "
                             "return tns:Node [XMLElementName] s",
                             {kNull, kNull, kNull}, document);
    if (!service.runtime.TakeFaults().empty()) std::abort();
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
    ReadValues(document);
    return 0;
}
