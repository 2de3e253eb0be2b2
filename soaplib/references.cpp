#include "soaplib/references.h"

#include <iterator>
#include <optional>
#include <string>

#include "soaplib/characters.h"
#include "soaplib/element_reader.h"
#include "soaplib/response.h"

namespace soaplib {
namespace {

constexpr std::string_view kIdAttribute = "id";

// Roughly what the container of an element's children takes before it holds any.
constexpr std::size_t kChildrenOverhead = 512;

// Copies share their names and attribute values, but whoever reads the copies pays for each in full.
std::uint64_t CostOfElement(const SOAPParameter& element) {
    return sizeof(SOAPParameter) + element.GetName().GetName().size() + element.GetString().size() +
           (element.GetParameterCount() > 0 ? kChildrenOverhead : 0);
}

// The name is compared with each that the owner holds, and a chain of references can pile up many.
std::uint64_t CostOfAttribute(const SOAPAttribute& attribute, const SOAPParameter& owner) {
    const auto held = static_cast<std::uint64_t>(std::ranges::distance(owner.GetAttributes()));
    return sizeof(SOAPAttribute) + attribute.value.GetName().size() + held * attribute.name.GetName().size();
}

std::optional<std::string_view> ReferredId(const SOAPParameter& element) {
    const SOAPQName* href = element.FindAttribute(kReferenceAttribute, {});
    if (href == nullptr || !href->GetName().starts_with('#')) return std::nullopt;
    if (element.GetParameterCount() > 0 || !TrimXmlSpace(element.GetString()).empty()) return std::nullopt;
    return std::string_view(href->GetName()).substr(1);
}

}  // namespace

References::References(const SOAPParameter& root, std::size_t documentSize) : budget_(documentSize) {
    Index(root);
}

void References::Index(const SOAPParameter& element) {
    if (const SOAPQName* id = element.FindAttribute(kIdAttribute, {})) {
        Target& target = targets_[id->GetName()];
        target.element = &element;
        ++target.definitions;
    }
    if (const auto id = ReferredId(element)) targets_[*id].isReferredTo = true;
    for (std::size_t i = 0; i < element.GetParameterCount(); ++i) Index(element.GetParameterAt(i));
}

bool References::IsReferredTo(const SOAPParameter& element) const {
    const SOAPQName* id = element.FindAttribute(kIdAttribute, {});
    return id != nullptr && targets_.at(id->GetName()).isReferredTo;
}

SOAPParameter References::Expand(const SOAPParameter& element) {
    SOAPParameter copy;
    copy.SetName(element.GetName());
    CopyValue(element, copy, 1);
    return copy;
}

// An accessor keeps its own name and attributes, such as its position in an array, and gains the value's.
void References::CopyValue(const SOAPParameter& source, SOAPParameter& copy, std::size_t depth) {
    if (depth > kMaxResponseDepth) throw NestingError();
    Charge(CostOfElement(source));

    const auto id = ReferredId(source);
    for (const SOAPAttribute& attribute : source.GetAttributes()) {
        Charge(CostOfAttribute(attribute, copy));
        if (!id || !attribute.name.Is(kReferenceAttribute, {}))
            copy.AddAttribute(attribute.name) = attribute.value;
    }
    if (id) return CopyReferredValue(*id, copy, depth);

    copy.SetValue(source.GetString());
    copy.SetNull(source.IsNull());
    if (source.IsStruct()) copy.SetIsStruct();
    for (std::size_t i = 0; i < source.GetParameterCount(); ++i) {
        const SOAPParameter& child = source.GetParameterAt(i);
        CopyValue(child, copy.AddParameter(child.GetName()), depth + 1);
    }
}

void References::CopyReferredValue(std::string_view id, SOAPParameter& copy, std::size_t depth) {
    Target& target = targets_.at(id);
    const auto refuse = [id](const char* reason) {
        throw SOAPException::Format("The response's reference to '%s' %s", std::string(id).c_str(), reason);
    };
    if (target.definitions == 0) refuse("leads to no element");
    if (target.definitions > 1) refuse("leads to several elements");
    if (target.isBeingExpanded) refuse("forms a cycle");

    target.isBeingExpanded = true;
    CopyValue(*target.element, copy, depth + 1);  // A hop takes stack too, so it counts as a level.
    target.isBeingExpanded = false;
}

void References::Charge(std::uint64_t bytes) {
    if (!budget_.Spend(bytes)) throw SOAPException("The response's references expand to too much data");
}

}  // namespace soaplib
