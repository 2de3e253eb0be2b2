/*
 * Moves the members of a structure between a host object and a SOAP element. The constructor
 * parses the proxy's metadata into a type name and a member list, and Serialize and Deserialize
 * walk that list, one field at a time through a HostValueSnapshot. Members that are structures
 * themselves lead to further StructValue objects, which share the CallScope and its depth counter.
 */
#include "soapclient/struct_value.h"

#include <stdexcept>

#include "soapclient/declared_elements.h"
#include "soapclient/host_checks.h"
#include "soapclient/marshal/xsd_type_table.h"
#include "soapclient/proxy_metadata.h"
#include "soapclient/text_conversion.h"
#include "soapclient/text_split.h"

namespace vq::soap {
namespace {

// Counts one level of nesting for as long as it lives. The test comes before the increment: depths
// 0 to 249 may go one deeper, and at 250 the constructor throws. The destructor does not run then,
// so the counter stays balanced. A copy would count down twice, hence the deleted copy operations.
class NestingLevel {
public:
    explicit NestingLevel(int& depth) : depth_(depth) {
        if (depth_ == kMaxStructDepth)
            throw soaplib::SOAPException(
                "SoapClient Error: A structure refers to itself or is nested too deeply");
        ++depth_;
    }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
    ~NestingLevel() { --depth_; }

private:
    int& depth_;
};

HostObject CreateStruct(const CallScope& scope, std::u16string_view xmlType) {
    const HostObject object = CreateHostObjectForType(scope.session, scope.proxyObject, xmlType);
    // The runtime answers alike for a class that it lacks and for memory that it lacks.
    if (object == nullptr && FindHostClassForType(scope.session, scope.proxyObject, xmlType) == nullptr)
        ThrowCannotMap(xmlType);
    return CheckMade(object);
}

}  // namespace

StructValue::StructValue(CallScope& scope, std::u16string_view xmlType) : scope_(scope), xmlType_(xmlType) {
    const auto metadata = GetTypeMetadata(scope.session, scope.proxyObject, xmlType).value_or(u"");
    const TextSplit name = SplitAt(metadata, u"(");
    if (!name.found) throw std::runtime_error("No member list for " + WideToUtf8String(xmlType));
    // For "Point(...)@ns1#NO_QUALIFIED" the name is "Point" and the member list starts at the
    // parenthesis, which stays in the text handed on. The reference splits into the variable "ns1"
    // and the mark that makes qualified_ false.
    members_ = ParseMemberList(metadata.substr(name.before.size()));

    const TextSplit reference = SplitAt(SplitAt(metadata, u"@").AfterOrWhole(), u"#");
    const auto nameSpace = GetProxyStringVariable(scope.session, scope.proxyObject, reference.before);
    // A namespace variable that the proxy lacks leaves the type name with an empty namespace.
    typeName_.Set(WideToUtf8String(name.before), WideToUtf8String(nameSpace.value_or(u"")));
    qualified_ = reference.after != u"NO_QUALIFIED";
}

void StructValue::Serialize(const HostValueSnapshot& snapshot, soaplib::SOAPParameter& element) const {
    // Returns before the level is counted and before the object is used, as a null structure has
    // no members to read.
    if (snapshot.isNull) return element.SetNull(true);
    const NestingLevel level(scope_.structDepth);
    element.SetIsStructElementQualified(qualified_);
    for (const ValueDeclaration& member : members_)
        SerializeStructMember(member, element, SnapshotValue<HostObject>(snapshot));
}

void StructValue::SerializeStructMember(const ValueDeclaration& member, soaplib::SOAPParameter& element,
                                        HostObject object) const {
    const HostValueSnapshot field = HostValueSnapshot::ReadField(scope_.session, object, member.name);
    SerializeElement(scope_, member, field, element, typeName_.GetNamespace(), qualified_);
}

void StructValue::Deserialize(const soaplib::SOAPParameter& element, HostValueSnapshot& snapshot) const {
    // An object that is already there is filled in place, so its identity is kept.
    if (SnapshotValue<HostObject>(snapshot) == nullptr) snapshot.value = CreateStruct(scope_, xmlType_);
    snapshot.isNull = false;
    for (const ValueDeclaration& member : members_)
        DeserializeStructMember(member, element, SnapshotValue<HostObject>(snapshot));
}

void StructValue::DeserializeStructMember(const ValueDeclaration& member,
                                          const soaplib::SOAPParameter& element, HostObject object) const {
    // Reading the old field first lets a nested structure reuse the object it already holds.
    HostValueSnapshot field = HostValueSnapshot::ReadField(scope_.session, object, member.name);
    const soaplib::SOAPParameter* child = FindElement(element, member.name);
    // The error ends here, so one bad member becomes null and the remaining members are still
    // read.
    if (CatchConversionError([&] { DeserializeNullableElement(scope_, member, child, field); }))
        field.isNull = true;
    field.WriteField(scope_.session, object, member.name);
}

}  // namespace vq::soap
