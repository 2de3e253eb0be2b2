#include "soaplib/element_reader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "soaplib/characters.h"
#include "soaplib/namespaces.h"
#include "soaplib/references.h"
#include "soaplib/response.h"
#include "soaplib/xml_parser.h"

namespace soaplib {
namespace {

bool MarksNull(const XmlAttribute& attribute) {
    const auto [name, nameSpace] = attribute.name;
    if (name != "nil" && name != "null") return false;
    if (nameSpace != kSchemaInstanceNamespace && nameSpace != kSchemaInstance1999Namespace) return false;
    const std::string_view value = TrimXmlSpace(attribute.value);
    return value == "true" || value == "1";
}

class ElementReader final : public XmlHandler {
public:
    explicit ElementReader(NamePool& names) : names_(names) {}

    ElementTree Read(std::string_view document) && {
        ParseXml(document, *this);
        return std::move(tree_);
    }

    ElementTree Read(std::string_view document, XmlParser& parser) && {
        parser.Parse(document, *this);
        return std::move(tree_);
    }

private:
    void StartElement(const XmlName& name, std::span<const XmlAttribute> attributes) override {
        if (open_.size() == kMaxResponseDepth) throw NestingError();
        DropIndentation();

        const SOAPQName& shared = names_.Share(name);
        if (open_.empty()) tree_.root.SetName(shared);
        SOAPParameter& element = open_.empty() ? tree_.root : open_.back().element->AddParameter(shared);
        for (const XmlAttribute& attribute : attributes) AddAttribute(element, attribute);
        open_.push_back({&element, text_.size()});
    }

    void Text(std::string_view text) override { text_ += text; }

    void EndElement() override {
        const auto [element, textStart] = open_.back();
        if (element->GetParameterCount() > 0) {
            DropIndentation();
            if (element->FindAttribute("arrayType", kEncodingNamespace) == nullptr) element->SetIsStruct();
        }
        element->SetValue(std::string_view(text_).substr(textStart));
        text_.erase(textStart);
        runStart_ = textStart;
        open_.pop_back();
    }

    void AddAttribute(SOAPParameter& element, const XmlAttribute& attribute) {
        element.AddAttribute(names_.Share(attribute.name)) = names_.Share({attribute.value, {}});
        if (MarksNull(attribute)) element.SetNull();
        if (attribute.name == XmlName{kReferenceAttribute, {}}) tree_.hasReferences = true;
    }

    // Ends a run of text that stands beside a child element.
    void DropIndentation() {
        if (std::ranges::all_of(std::string_view(text_).substr(runStart_), IsXmlSpace))
            text_.erase(runStart_);
        runStart_ = text_.size();
    }

    struct OpenElement {
        SOAPParameter* element;
        std::size_t textStart;
    };

    ElementTree tree_;
    NamePool& names_;
    std::vector<OpenElement> open_;
    std::string text_;          // The texts so far of all open elements, outermost first.
    std::size_t runStart_ = 0;  // Where in text_ the last tag stood.
};

}  // namespace

ElementTree ReadElements(std::string_view document) {
    NamePool names;
    return ElementReader(names).Read(document);
}

ElementTree ReadElements(std::string_view document, ReaderCache& cache) {
    try {
        ElementTree tree = ElementReader(cache.names).Read(document, cache.parser);
        cache.names.Trim();
        return tree;
    } catch (...) {
        cache.names.Trim();
        throw;
    }
}

SOAPException NestingError() {
    return SOAPException::Format("The response is nested more than %zu levels deep", kMaxResponseDepth);
}

}  // namespace soaplib
