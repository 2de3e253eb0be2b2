#pragma once

#include <cstddef>
#include <forward_list>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "soaplib/qname.h"
#include "soaplib/soap_string.h"

namespace soaplib {

template <class Key, class Value>
using SOAPHashMap = std::unordered_map<Key, Value>;

// A value with a namespace is sent as prefix:name. A received value is never resolved: its whole text,
// prefix included, is value.GetName().
struct SOAPAttribute {
    SOAPQName name;
    SOAPQName value;
};

// One element of a message: a name, attributes, and either a text or children. It owns its children, and a
// reference to a child or an attribute stays valid while more are added. One thread at a time may use a tree.
//
// An array has one of these for each item, so a leaf is kept small and shares its name with its neighbours.
class SOAPParameter {
public:
    using Attributes = std::forward_list<SOAPAttribute>;
    using Struct = SOAPHashMap<std::string_view, const SOAPParameter*>;

    SOAPParameter();
    ~SOAPParameter();

    // Copies are deep. A new element has no parent; one that is assigned to stays under its own.
    SOAPParameter(const SOAPParameter& other);
    SOAPParameter(SOAPParameter&& other) noexcept;
    SOAPParameter& operator=(const SOAPParameter& other);
    SOAPParameter& operator=(SOAPParameter&& other) noexcept;

    const SOAPQName& GetName() const { return name_; }
    void SetName(SOAPQName name) { name_ = std::move(name); }
    void SetName(std::string_view name, std::string_view nameSpace = {});

    // Null for an element that is nobody's child.
    const SOAPParameter* GetParent() const { return parent_; }

    // The text, in UTF-8. The white space between child elements is no part of it.
    const SOAPString& GetString() const { return text_; }
    void SetValue(std::string_view text) { text_ = text; }

    // Drops the text, the children and the null and structure marks. The name, the attributes and the two
    // flags for the writer stay.
    void ClearValue();

    // A null element is sent with xsi:nil and no content. A received one had a true xsi:nil or xsi:null.
    bool IsNull() const { return isNull_; }
    void SetNull(bool isNull = true) { isNull_ = isNull; }

    // Marks a compound value. A received element is one when it has children and is no encoded array.
    bool IsStruct() const { return isStruct_; }
    void SetIsStruct() { isStruct_ = true; }

    // Appends a child. The first form gives it no namespace.
    SOAPParameter& AddParameter(std::string_view name = {});
    SOAPParameter& AddParameter(const SOAPQName& name);

    std::size_t GetParameterCount() const;

    // The child at a position from 0. Throws SOAPException at or past the count.
    const SOAPParameter& GetParameterAt(std::size_t position) const;
    SOAPParameter& GetParameterAt(std::size_t position);

    // The first child of that local name. Without one, Find gives null and Get throws SOAPException.
    const SOAPParameter* FindParameter(std::string_view name) const;
    const SOAPParameter& GetParameter(std::string_view name) const;

    // The first child of each local name. The map borrows from this element.
    Struct GetStruct() const;

    // The value to fill for the attribute of that name, which is added unless it is there.
    SOAPQName& AddAttribute(const SOAPQName& name);

    // The attribute's value, or null.
    const SOAPQName* FindAttribute(const SOAPQName& name) const;
    const SOAPQName* FindAttribute(std::string_view name, std::string_view nameSpace) const;

    // In the order of adding.
    const Attributes& GetAttributes() const { return attributes_; }

    // Keeps xsi:type off this element and off everything below it. False at first.
    bool IsParameterTypeOmitted() const { return omitsType_; }
    void SetOmitParameterType(bool omit) { omitsType_ = omit; }

    // Whether the children are sent with their namespaces. True at first.
    bool IsStructElementQualified() const { return qualifiesChildren_; }
    void SetIsStructElementQualified(bool qualified) { qualifiesChildren_ = qualified; }

private:
    struct Children;

    SOAPQName NameSharedWithRecentChild(std::string_view name, std::string_view nameSpace) const;
    void SwapContent(SOAPParameter& other) noexcept;
    void AdoptChildren() noexcept;

    SOAPQName name_;
    SOAPString text_;
    Attributes attributes_;
    std::unique_ptr<Children> children_;  // Null for a leaf.
    SOAPParameter* parent_ = nullptr;
    bool isNull_ = false;
    bool isStruct_ = false;
    bool omitsType_ = false;
    bool qualifiesChildren_ = true;
};

}  // namespace soaplib
