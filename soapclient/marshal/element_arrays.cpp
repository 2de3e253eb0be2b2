#include "soapclient/marshal/element_arrays.h"

#include <string>

#include "soapclient/marshal/host_array.h"
#include "soapclient/marshal/xsd_value.h"
#include "soapclient/proxy_metadata.h"
#include "soapclient/text_conversion.h"

namespace vq::soap {
namespace {

using soaplib::SOAPParameter;
using soaplib::SOAPQName;

std::string_view NearestAncestorNamespace(const SOAPParameter& element) {
    for (const SOAPParameter* above = element.GetParent(); above != nullptr; above = above->GetParent())
        if (!above->GetName().GetNamespace().empty()) return above->GetName().GetNamespace();
    return {};
}

std::string GetItemNamespace(const WriteContext& context) {
    if (!context.element.IsStructElementQualified()) return {};
    const CallScope& scope = context.scope;
    auto nameSpace = GetNamespaceForPrefix(scope.session, scope.proxyObject, context.itemText);
    if (!nameSpace) nameSpace = GetSchemaTargetNamespace(scope.session, scope.proxyObject);
    return nameSpace ? WideToUtf8String(*nameSpace) : std::string(NearestAncestorNamespace(context.element));
}

void AppendItems(const XsdType& type, const WriteContext& context, SOAPParameter& holder,
                 const SOAPQName& itemName) {
    const SOAPQName xsiType = GetXsdType(type);
    ArraySource(context).ForEach([&](const HostValueSnapshot& item) {
        XsdValue::ToText(type, context.scope.session, item)
            .SetTypedParamText(holder.AddParameter(itemName), xsiType);
    });
}

}  // namespace

SOAPQName GetItemName(const WriteContext& context) {
    return SOAPQName(WideToUtf8String(GetLocalName(context.itemText)), GetItemNamespace(context));
}

void SerializeArrayAsSiblings(const XsdType& type, const WriteContext& context) {
    const SOAPQName itemName(context.element.GetName().GetName(), context.parent.GetName().GetNamespace());
    AppendItems(type, context, context.parent, itemName);
}

void SerializeArrayAsItems(const XsdType& type, const WriteContext& context) {
    AppendItems(type, context, context.element, GetItemName(context));
}

void DeserializeArrayFromSiblings(const XsdType& type, const ReadContext& context) {
    ArrayBuilder array(context);
    ForEachSibling(context.element, [&](const SOAPParameter& sibling) {
        array.Append([&](HostValueSnapshot& item) {
            XsdValue::GetParamText(sibling).FromText(type, context.scope.session, item);
        });
    });
}

}  // namespace vq::soap
