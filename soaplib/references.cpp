#include "soaplib/references.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "soaplib/characters.h"
#include "soaplib/element_reader.h"
#include "soaplib/response.h"

namespace soaplib {
namespace {

constexpr std::string_view kIdAttribute = "id";

// What the copies may take: ample for many references to one value, and soon spent by references to
// references, which double at each level.
constexpr std::size_t kBaseBudget = std::size_t{64} << 20;
constexpr std::size_t kBudgetPerDocumentByte = 32;

// Roughly what the container of an element's children takes before it holds any.
constexpr std::size_t kChildrenOverhead = 512;

std::size_t BudgetFor(std::size_t documentSize) {
    constexpr std::size_t kLargest =
        (std::numeric_limits<std::size_t>::max() - kBaseBudget) / kBudgetPerDocumentByte;
    return kBaseBudget + std::min(documentSize, kLargest) * kBudgetPerDocumentByte;
}

std::optional<std::string_view> ReferredId(const SOAPParameter& element) {
    const SOAPQName* href = element.FindAttribute(kReferenceAttribute, {});
    if (href == nullptr || !href->GetName().starts_with('#')) return std::nullopt;
    if (element.GetParameterCount() > 0 || !TrimXmlSpace(element.GetString()).empty()) return std::nullopt;
    return std::string_view(href->GetName()).substr(1);
}

}  // namespace

References::References(const SOAPParameter& root, std::size_t documentSize)
    : budget_(BudgetFor(documentSize)) {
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
    const std::size_t count = source.GetParameterCount();
    Charge(sizeof(SOAPParameter) + source.GetString().size() + (count > 0 ? kChildrenOverhead : 0));

    const auto id = ReferredId(source);
    for (const auto& [name, value] : source.GetAttributes()) {
        Charge(sizeof(SOAPAttribute));
        if (!id || !name.Is(kReferenceAttribute, {})) copy.AddAttribute(name) = value;
    }
    if (id) return CopyReferredValue(*id, copy, depth);

    copy.SetValue(source.GetString());
    copy.SetNull(source.IsNull());
    if (source.IsStruct()) copy.SetIsStruct();
    for (std::size_t i = 0; i < count; ++i) {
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

void References::Charge(std::size_t bytes) {
    if (bytes > budget_) throw SOAPException("The response's references expand to too much data");
    budget_ -= bytes;
}

}  // namespace soaplib
