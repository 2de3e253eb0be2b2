#pragma once

#include <string_view>
#include <vector>

#include "soapclient/marshal/marshal_context.h"
#include "soapclient/value_declaration.h"

namespace vq::soap {

// Structures that enclose one another more deeply are refused, which also ends the writing of an object that
// refers to itself.
inline constexpr int kMaxStructDepth = 250;

// Moves the values of one structure type, member by member, as the proxy's metadata for that type describes
// them:
//
//   type name "(" members ")" "@" variable that holds the namespace ["#NO_QUALIFIED"]
//
// One serves all the items of an array. It must not outlive the call.
class StructValue {
public:
    // Throws std::runtime_error when the proxy has no member list for the type.
    StructValue(CallScope& scope, std::u16string_view xmlType);

    const soaplib::SOAPQName& GetXsdType() const { return typeName_; }

    // Adds the members to the element. A null structure marks it nil.
    void Serialize(const HostValueSnapshot& snapshot, soaplib::SOAPParameter& element) const;

    // Fills the object that `snapshot` holds, or a new one when it holds none. A member that is missing or
    // does not convert becomes null.
    void Deserialize(const soaplib::SOAPParameter& element, HostValueSnapshot& snapshot) const;

private:
    void SerializeStructMember(const ValueDeclaration& member, soaplib::SOAPParameter& element,
                               HostObject object) const;
    void DeserializeStructMember(const ValueDeclaration& member, const soaplib::SOAPParameter& element,
                                 HostObject object) const;

    CallScope& scope_;
    std::u16string_view xmlType_;
    soaplib::SOAPQName typeName_;
    std::vector<ValueDeclaration> members_;
    bool qualified_;
};

}  // namespace vq::soap
