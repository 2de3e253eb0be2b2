#include "soaplib/xml_composer.h"

#include <array>
#include <atomic>
#include <vector>

#include "soaplib/characters.h"
#include "soaplib/namespaces.h"

namespace soaplib {
namespace {

constexpr std::string_view kXmlDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
constexpr std::size_t kIndentWidth = 2;
constexpr std::size_t kUsualEnvelopeLength = 1024;
constexpr std::size_t kMethodDepth = 2;  // Below the envelope and its body.

std::atomic<bool> addWhiteSpace = false;

enum class Place { Content, Attribute };

// A parser turns a literal carriage return into a line feed, and in an attribute all white space into blanks.
std::string_view EscapeOf(char c, Place place) {
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '\r': return "&#13;";
    case '"': return place == Place::Attribute ? "&quot;" : "";
    case '\t': return place == Place::Attribute ? "&#9;" : "";
    case '\n': return place == Place::Attribute ? "&#10;" : "";
    default: return "";
    }
}

// Most characters, which stand for themselves in any place. A table, because every byte of a request
// passes this test.
constexpr std::array<bool, 256> kIsPlain = [] {
    std::array<bool, 256> table{};
    for (int byte = ' '; byte < 0x80; ++byte) table[byte] = true;
    for (const char c : {'&', '<', '>', '"'}) table[static_cast<unsigned char>(c)] = false;
    return table;
}();

constexpr bool IsPlain(char c) {
    return kIsPlain[static_cast<unsigned char>(c)];
}

// Returns false at a character that XML cannot carry.
[[nodiscard]] bool AppendEscaped(std::string& xml, std::string_view text, Place place) {
    std::size_t copied = 0;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        length = 1;
        if (IsPlain(text[at])) continue;
        length = XmlCharacterLength(text.substr(at));
        if (length == 0) return false;
        if (const std::string_view escape = EscapeOf(text[at], place); !escape.empty()) {
            xml.append(text.substr(copied, at - copied)).append(escape);
            copied = at + length;
        }
    }
    xml.append(text.substr(copied));
    return true;
}

// Gives each namespace of a message one prefix. There is never a default namespace, so a name without a
// prefix is unqualified.
class PrefixTable {
public:
    void AppendPrefix(std::string& xml, std::string_view nameSpace) {
        if (!nameSpace.empty()) xml.append(PrefixOf(nameSpace)).push_back(':');
    }

    void AppendDeclarations(std::string& xml) const {
        for (const Binding& binding : bindings_) {
            xml.append(" xmlns:").append(binding.prefix).append("=\"");
            if (!AppendEscaped(xml, binding.nameSpace, Place::Attribute))
                throw SOAPException("A namespace holds a character that XML cannot carry");
            xml += '"';
        }
    }

private:
    struct Binding {
        std::string prefix;
        std::string_view nameSpace;
    };

    const std::string& PrefixOf(std::string_view nameSpace) {
        for (const Binding& binding : bindings_)
            if (binding.nameSpace == nameSpace) return binding.prefix;
        bindings_.push_back({"ns" + std::to_string(++generated_), nameSpace});
        return bindings_.back().prefix;
    }

    std::vector<Binding> bindings_ = {
        {"SOAP-ENV", kEnvelopeNamespace},
        {"SOAP-ENC", kEncodingNamespace},
        {"xsi", kSchemaInstanceNamespace},
        {"xsd", kSchemaNamespace},
    };
    int generated_ = 0;
};

// About how long the element comes out. Growing a large request step by step costs more than writing it.
std::size_t EstimateLength(const SOAPParameter& element, std::size_t depth) {
    constexpr std::size_t kMarkupOfAName = 12;  // A prefix, and the punctuation of a tag or an attribute.
    const auto lengthOf = [](const SOAPQName& name) { return name.GetName().size() + kMarkupOfAName; };
    std::size_t length = depth * kIndentWidth + 2 * lengthOf(element.GetName()) + element.GetString().size();
    for (const auto& [name, value] : element.GetAttributes()) length += lengthOf(name) + lengthOf(value);
    for (std::size_t i = 0, count = element.GetParameterCount(); i < count; ++i)
        length += EstimateLength(element.GetParameterAt(i), depth + 1);
    return length;
}

// Writes one request, which must outlive it, into the buffers, whose earlier content is dropped.
class RequestWriter {
public:
    RequestWriter(BindingStyle style, XMLComposer::Buffers& buffers)
        : isLiteral_(style == BindingStyle::Document), xml_(buffers.request), head_(buffers.head) {}

    void Write(const SOAPMethod& method, bool omitTypes) && {
        xml_.clear();
        xml_.reserve(kUsualEnvelopeLength + EstimateLength(method, kMethodDepth));
        const bool isRenamed = isLiteral_ && !method.GetRequestElementName().empty();
        const SOAPQName& name = method.GetName();
        const Tags tags = MakeTags(isRenamed ? method.GetRequestElementName() : name.GetName(),
                                   name.GetNamespace(), kMethodDepth);
        WriteElement(method, tags, kMethodDepth, omitTypes);
        WrapInEnvelope();
    }

private:
    struct Tags {
        std::string start;  // From the beginning of the line up to the attributes.
        std::string end;
    };

    Tags MakeTags(std::string_view name, std::string_view nameSpace, std::size_t depth) {
        std::string prefixed;
        AppendName(prefixed, name, nameSpace);
        Tags tags{.end = "</" + prefixed + '>'};
        StartLine(tags.start, depth);
        tags.start.append("<").append(prefixed);
        return tags;
    }

    // Comes last, because the envelope declares the prefixes that the body turned out to need.
    void WrapInEnvelope() {
        std::string& head = head_;
        head.assign(kXmlDeclaration);
        StartLine(head, 0);
        head += "<SOAP-ENV:Envelope";
        prefixes_.AppendDeclarations(head);
        if (!isLiteral_) head.append(" SOAP-ENV:encodingStyle=\"").append(kEncodingNamespace) += '"';
        head += '>';
        StartLine(head, 1);
        head += "<SOAP-ENV:Body>";
        xml_.insert(0, head);

        StartLine(xml_, 1);
        xml_ += "</SOAP-ENV:Body>";
        StartLine(xml_, 0);
        xml_ += "</SOAP-ENV:Envelope>";
    }

    void WriteElement(const SOAPParameter& element, const Tags& tags, std::size_t depth, bool omitTypes) {
        omitTypes = omitTypes || element.IsParameterTypeOmitted();
        xml_ += tags.start;
        WriteAttributes(element, omitTypes);
        if (element.IsNull()) {
            xml_ += R"( xsi:nil="true"/>)";
            return;
        }

        xml_ += '>';
        if (element.GetParameterCount() > 0)
            WriteChildren(element, depth, omitTypes);
        else
            WriteText(element.GetString(), Place::Content, element);
        xml_ += tags.end;
    }

    void WriteChildren(const SOAPParameter& parent, std::size_t depth, bool omitTypes) {
        const bool areRpcAccessors = !isLiteral_ && depth == kMethodDepth;
        const bool areQualified = parent.IsStructElementQualified() && !areRpcAccessors;
        // The items of an array have one name, and so their tags are made once.
        Tags tags;
        const SOAPQName* taggedName = nullptr;
        for (std::size_t i = 0, count = parent.GetParameterCount(); i < count; ++i) {
            const SOAPParameter& child = parent.GetParameterAt(i);
            const SOAPQName& name = child.GetName();
            if (taggedName == nullptr || name != *taggedName) {
                const std::string_view nameSpace = name.GetNamespace();
                tags = MakeTags(name.GetName(), areQualified ? nameSpace : "", depth + 1);
                taggedName = &name;
            }
            WriteElement(child, tags, depth + 1, omitTypes);
        }
        StartLine(xml_, depth);
    }

    void WriteAttributes(const SOAPParameter& element, bool omitTypes) {
        for (const auto& [name, value] : element.GetAttributes()) {
            if (omitTypes && name.Is("type", kSchemaInstanceNamespace)) continue;
            xml_ += ' ';
            AppendName(xml_, name.GetName(), name.GetNamespace());
            xml_ += "=\"";
            prefixes_.AppendPrefix(xml_, value.GetNamespace());
            WriteText(value.GetName(), Place::Attribute, element);
            xml_ += '"';
        }
    }

    void AppendName(std::string& xml, std::string_view name, std::string_view nameSpace) {
        if (!IsXmlName(name))
            throw SOAPException::Format("'%s' is not an XML name", std::string(name).c_str());
        prefixes_.AppendPrefix(xml, nameSpace);
        xml += name;
    }

    void WriteText(std::string_view text, Place place, const SOAPParameter& element) {
        if (AppendEscaped(xml_, text, place)) return;
        throw SOAPException::Format("The element '%s' holds a character that XML cannot carry",
                                    element.GetName().GetName().c_str());
    }

    void StartLine(std::string& xml, std::size_t depth) const {
        if (!addWhiteSpace_) return;
        xml += '\n';
        xml.append(depth * kIndentWidth, ' ');
    }

    const bool isLiteral_;
    const bool addWhiteSpace_ = addWhiteSpace;
    PrefixTable prefixes_;
    std::string& xml_;
    std::string& head_;
};

}  // namespace

void XMLComposer::SetAddWhiteSpace(bool add) {
    addWhiteSpace = add;
}

std::string XMLComposer::ComposeRequest(const SOAPMethod& method, BindingStyle style,
                                        bool omitParameterTypes) {
    Buffers buffers;
    ComposeRequest(method, style, omitParameterTypes, buffers);
    return std::move(buffers.request);
}

const std::string& XMLComposer::ComposeRequest(const SOAPMethod& method, BindingStyle style,
                                               bool omitParameterTypes, Buffers& buffers) {
    RequestWriter(style, buffers).Write(method, omitParameterTypes);
    return buffers.request;
}

}  // namespace soaplib
