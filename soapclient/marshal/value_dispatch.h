// One dispatcher for each direction and style. It sends an object to the handler of the structures, and any
// other value to that of the simple types, together with the row of its type.
//
// All throw SOAPException when the script's value does not go with the XML type or with the style, and pass
// on whatever the handler throws.
#pragma once

#include "soapclient/marshal/marshal_context.h"

namespace vq::soap {

void SerializeScalarValue(const WriteContext& context);
void SerializeSoapArrayValue(const WriteContext& context);
void SerializeSiblingsValue(const WriteContext& context);
void SerializeItemsValue(const WriteContext& context);

void DeserializeScalarValue(const ReadContext& context);
// These three make an untyped value an array of whatever the XML type calls for.
void DeserializeSoapArrayValue(const ReadContext& context);
void DeserializeSiblingsValue(const ReadContext& context);
void DeserializeItemsValue(const ReadContext& context);

}  // namespace vq::soap
