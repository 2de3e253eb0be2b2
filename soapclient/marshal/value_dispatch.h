// Sends each value to the handler for its style: that of the structures when it is an object, and otherwise
// that of the simple types, together with the row of its type.
//
// Both functions throw SOAPException when the script's value does not go with the XML type or with the style,
// and pass on whatever the handler throws.
#pragma once

#include "soapclient/marshal/marshal_context.h"

namespace vq::soap {

void SerializeValue(ArrayStyle style, const WriteContext& context);

// Under an array style, an untyped value becomes an array of whatever the XML type calls for.
void DeserializeValue(ArrayStyle style, const ReadContext& context);

}  // namespace vq::soap
