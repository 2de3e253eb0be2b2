#include "soaplib/response.h"

#include <optional>
#include <string>
#include <utility>

#include "soaplib/characters.h"
#include "soaplib/element_reader.h"
#include "soaplib/namespaces.h"
#include "soaplib/references.h"

namespace soaplib {
namespace {

template <class Predicate>
SOAPParameter* FindChild(SOAPParameter& parent, Predicate matches) {
    for (std::size_t i = 0; i < parent.GetParameterCount(); ++i)
        if (SOAPParameter& child = parent.GetParameterAt(i); matches(child)) return &child;
    return nullptr;
}

SOAPParameter* FindEnvelopePart(SOAPParameter& parent, std::string_view name) {
    return FindChild(
        parent, [name](const SOAPParameter& child) { return child.GetName().Is(name, kEnvelopeNamespace); });
}

SOAPParameter& BodyOf(SOAPParameter& envelope) {
    const SOAPQName& name = envelope.GetName();
    if (!name.Is("Envelope", kEnvelopeNamespace)) {
        throw SOAPException::Format("The response is no SOAP 1.1 envelope, but '%s' in the namespace '%s'",
                                    name.GetName().c_str(), name.GetNamespace().c_str());
    }
    SOAPParameter* body = FindEnvelopePart(envelope, "Body");
    if (body == nullptr) throw SOAPException("The response's envelope has no Body");
    return *body;
}

// The element's text, with its children as bare tags around theirs. For people to read, so nothing is
// escaped.
void AppendContent(std::string& text, const SOAPParameter& element) {
    text += element.GetString();
    for (std::size_t i = 0; i < element.GetParameterCount(); ++i) {
        const SOAPParameter& child = element.GetParameterAt(i);
        text.append("<").append(child.GetName().GetName()).append(">");
        AppendContent(text, child);
        text.append("</").append(child.GetName().GetName()).append(">");
    }
}

std::string FaultPart(const SOAPParameter& fault, std::string_view name) {
    std::string text;
    if (const SOAPParameter* part = fault.FindParameter(name)) AppendContent(text, *part);
    return text;
}

SOAPFaultException ExceptionOf(const SOAPParameter& fault) {
    return {TrimXmlSpace(FaultPart(fault, "faultcode")), FaultPart(fault, "faultstring"),
            FaultPart(fault, "detail")};
}

class ResponseReader {
public:
    explicit ResponseReader(ElementTree tree, std::size_t documentSize)
        : tree_(std::move(tree)), body_(BodyOf(tree_.root)) {
        if (tree_.hasReferences) references_.emplace(tree_.root, documentSize);
    }

    SOAPResponse Read(std::string_view elementName) && {
        if (SOAPParameter* fault = FindEnvelopePart(body_, "Fault")) throw ReadFault(*fault);
        if (body_.GetParameterCount() == 0) return {};
        return SOAPResponse(Take(elementName.empty() ? FirstRootElement() : NamedElement(elementName)));
    }

private:
    SOAPFaultException ReadFault(SOAPParameter& fault) {
        try {
            return ExceptionOf(Take(fault));
        } catch (const SOAPException&) {
            // A serialized exception often refers to itself. The fault is still what the caller needs to
            // hear.
            return ExceptionOf(fault);
        }
    }

    SOAPParameter& NamedElement(std::string_view name) {
        SOAPParameter* element = FindChild(
            body_, [name](const SOAPParameter& child) { return child.GetName().GetName() == name; });
        if (element != nullptr) return *element;
        throw SOAPException::Format("The response holds the element '%s' in place of '%s'",
                                    FirstRootElement().GetName().GetName().c_str(),
                                    std::string(name).c_str());
    }

    SOAPParameter& FirstRootElement() {
        SOAPParameter* element = FindChild(body_, [this](const SOAPParameter& child) {
            const SOAPQName* root = child.FindAttribute("root", kEncodingNamespace);
            return root ? root->GetName() != "0" : !(references_ && references_->IsReferredTo(child));
        });
        return element ? *element : body_.GetParameterAt(0);
    }

    SOAPParameter Take(SOAPParameter& element) {
        return references_ ? references_->Expand(element) : std::move(element);
    }

    ElementTree tree_;
    SOAPParameter& body_;
    std::optional<References> references_;
};

}  // namespace

SOAPResponse ReadResponse(std::string_view document, std::string_view elementName) {
    return ResponseReader(ReadElements(document), document.size()).Read(elementName);
}

SOAPResponse ReadResponse(std::string_view document, std::string_view elementName, ReaderCache& cache) {
    return ResponseReader(ReadElements(document, cache), document.size()).Read(elementName);
}

}  // namespace soaplib
