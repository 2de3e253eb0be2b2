/*
 * Implements a tree of elements in which each element owns its children through a deque, made when
 * the first child is added, and each child points back to its parent. Copying and moving transfer
 * everything but the parent pointer, after which AdoptChildren aims the children at their new
 * owner. Lookups scan children or attributes in the order of adding.
 */
#include "soaplib/parameter.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace soaplib {

// A deque never moves what it holds, and allocates for several elements at a time.
struct SOAPParameter::Children : std::deque<SOAPParameter> {};

// Defined here because the unique_ptr needs the complete Children type to delete it.
SOAPParameter::SOAPParameter() = default;
SOAPParameter::~SOAPParameter() = default;

// Copying the deque calls this constructor for each child, so the copy recurses down the whole
// tree. The new element's own parent_ stays null.
SOAPParameter::SOAPParameter(const SOAPParameter& other)
    : name_(other.name_),
      text_(other.text_),
      attributes_(other.attributes_),
      children_(other.children_ ? std::make_unique<Children>(*other.children_) : nullptr),
      isNull_(other.isNull_),
      isStruct_(other.isStruct_),
      omitsType_(other.omitsType_),
      qualifiesChildren_(other.qualifiesChildren_) {
    AdoptChildren();
}

// The members start at their defaults, so the swap leaves `other` an empty, nameless leaf that
// still has its own parent.
SOAPParameter::SOAPParameter(SOAPParameter&& other) noexcept {
    SwapContent(other);
}

// The copy is complete before anything here changes, so a failed allocation leaves this element as
// it was, and assigning from itself or a descendant works.
SOAPParameter& SOAPParameter::operator=(const SOAPParameter& other) {
    return *this = SOAPParameter(other);
}

SOAPParameter& SOAPParameter::operator=(SOAPParameter&& other) noexcept {
    SOAPParameter taken(std::move(other));  // First, because `other` may be among the children that go.
    SwapContent(taken);
    return *this;
}

// Leaves parent_ out, because each element keeps its place in its own tree. The children change
// owner without changing address, so both sides must adopt them again.
void SOAPParameter::SwapContent(SOAPParameter& other) noexcept {
    std::swap(name_, other.name_);
    std::swap(text_, other.text_);
    std::swap(attributes_, other.attributes_);
    std::swap(children_, other.children_);
    std::swap(isNull_, other.isNull_);
    std::swap(isStruct_, other.isStruct_);
    std::swap(omitsType_, other.omitsType_);
    std::swap(qualifiesChildren_, other.qualifiesChildren_);
    AdoptChildren();
    other.AdoptChildren();
}

// One level is enough: grandchildren point at the children, and those have not moved.
void SOAPParameter::AdoptChildren() noexcept {
    if (!children_) return;
    for (SOAPParameter& child : *children_) child.parent_ = this;
}

void SOAPParameter::SetName(std::string_view name, std::string_view nameSpace) {
    name_ = parent_ ? parent_->NameSharedWithRecentChild(name, nameSpace) : SOAPQName(name, nameSpace);
}

// An item is named as it is added or just after, so its predecessor is one of the last two children.
SOAPQName SOAPParameter::NameSharedWithRecentChild(std::string_view name, std::string_view nameSpace) const {
    // Of 5 children, positions 4 and 3 are compared. When SetName renames the newest child, that
    // child is itself the last one, so its predecessor is the second.
    constexpr std::size_t kRecentChildren = 2;
    const std::size_t count = GetParameterCount();
    for (std::size_t back = 1; back <= std::min(count, kRecentChildren); ++back) {
        const SOAPQName& recent = (*children_)[count - back].name_;
        if (recent.Is(name, nameSpace)) return recent;
    }
    return SOAPQName(name, nameSpace);
}

// Destroys the children, which ends all references to them, including the pointers in a map from
// GetStruct.
void SOAPParameter::ClearValue() {
    text_.clear();
    children_.reset();
    isNull_ = false;
    isStruct_ = false;
}

SOAPParameter& SOAPParameter::AddParameter(std::string_view name) {
    return AddParameter(NameSharedWithRecentChild(name, {}));
}

SOAPParameter& SOAPParameter::AddParameter(const SOAPQName& name) {
    if (!children_) children_ = std::make_unique<Children>();
    // Earlier children stay in place here, so `name` may refer to the name of a sibling.
    SOAPParameter& child = children_->emplace_back();
    child.name_ = name;
    child.parent_ = this;
    return child;
}

std::size_t SOAPParameter::GetParameterCount() const {
    return children_ ? children_->size() : 0;
}

const SOAPParameter& SOAPParameter::GetParameterAt(std::size_t position) const {
    const std::size_t count = GetParameterCount();
    if (position >= count) {
        throw SOAPException::Format(
            "Array index out of bounds while trying to access  element %u (out of %u) on parameter %s.",
            static_cast<unsigned>(position), static_cast<unsigned>(count), name_.GetName().c_str());
    }
    return (*children_)[position];
}

SOAPParameter& SOAPParameter::GetParameterAt(std::size_t position) {
    // Shares the bounds check of the const form. Casting const away is sound because this element
    // is not const.
    return const_cast<SOAPParameter&>(std::as_const(*this).GetParameterAt(position));
}

const SOAPParameter* SOAPParameter::FindParameter(std::string_view name) const {
    if (!children_) return nullptr;
    for (const SOAPParameter& child : *children_)
        if (child.name_.GetName() == name) return &child;
    return nullptr;
}

const SOAPParameter& SOAPParameter::GetParameter(std::string_view name) const {
    if (const SOAPParameter* child = FindParameter(name)) return *child;
    throw SOAPException::Format("The element '%s' has no child '%s'", name_.GetName().c_str(),
                                std::string(name).c_str());
}

SOAPParameter::Struct SOAPParameter::GetStruct() const {
    Struct members;
    if (!children_) return members;
    // try_emplace leaves a known key alone, so the first child of a name wins. The keys view the
    // children's names, so the map must not outlive them.
    for (const SOAPParameter& child : *children_) members.try_emplace(child.name_.GetName(), &child);
    return members;
}

SOAPQName& SOAPParameter::AddAttribute(const SOAPQName& name) {
    auto last = attributes_.before_begin();
    // `last` trails `next` by one, so after the loop it is the final attribute, or before_begin
    // for an empty list, and the insertion appends. An attribute found earlier is returned with
    // its old value.
    for (auto next = attributes_.begin(); next != attributes_.end(); last = next++)
        if (next->name == name) return next->value;
    return attributes_.insert_after(last, SOAPAttribute{name, {}})->value;
}

const SOAPQName* SOAPParameter::FindAttribute(const SOAPQName& name) const {
    return FindAttribute(name.GetName(), name.GetNamespace());
}

const SOAPQName* SOAPParameter::FindAttribute(std::string_view name, std::string_view nameSpace) const {
    for (const SOAPAttribute& attribute : attributes_)
        if (attribute.name.Is(name, nameSpace)) return &attribute.value;
    return nullptr;
}

}  // namespace soaplib
