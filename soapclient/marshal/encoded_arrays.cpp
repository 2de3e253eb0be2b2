#include "soapclient/marshal/encoded_arrays.h"

#include <string>

#include "soapclient/marshal/host_array.h"
#include "soapclient/marshal/qualified_names.h"
#include "soapclient/marshal/xsd_value.h"
#include "soapclient/marshal/xsd_value_array.h"
#include "soapclient/proxy_metadata.h"
#include "soapclient/text_conversion.h"

namespace vq::soap {

soaplib::SOAPQName BeginSoapArray(const WriteContext& context, const soaplib::SOAPQName& itemType,
                                  std::int32_t length) {
    const std::string arrayType = std::string(itemType.GetName()) + "[" + std::to_string(length) + "]";
    context.element.AddAttribute(kXsiType) = kEncodingArray;
    context.element.AddAttribute(kEncodingArrayType).Set(arrayType, itemType.GetNamespace());
    context.element.SetIsStruct();
    return soaplib::SOAPQName(WideToUtf8String(GetLocalName(context.itemText)));
}

void SerializeArrayAsSoapArray(const XsdType& type, const WriteContext& context) {
    const ArraySource array(context);
    const soaplib::SOAPQName itemName = BeginSoapArray(context, GetXsdType(type), array.Length());
    array.ForEach([&](const HostValueSnapshot& item) {
        soaplib::SOAPParameter& child = context.element.AddParameter(itemName);
        if (type.carriesValue) XsdValue::ToText(type, context.scope.session, item).SetParamText(child);
    });
}

void DeserializeArrayFromSoapArray(const XsdType& type, const ReadContext& context) {
    const XsdValueArray values = XsdValueArray::Deserialize(context.element, context.scope);
    ArrayBuilder array(context);
    for (std::size_t index = 0; index < values.Count(); ++index) {
        const XsdValue value = type.carriesValue ? values[index] : XsdValue();
        array.Append([&](HostValueSnapshot& item) { value.FromText(type, context.scope.session, item); });
    }
}

}  // namespace vq::soap
