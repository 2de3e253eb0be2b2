// Structures and arrays of structures, in each style.
#pragma once

#include "soapclient/marshal/marshal_context.h"

namespace vq::soap {

void SerializeStruct(const WriteContext& context);
void SerializeStructArrayAsSoapArray(const WriteContext& context);
void SerializeStructArrayAsSiblings(const WriteContext& context);
void SerializeStructArrayAsItems(const WriteContext& context);

// The readers look at no attribute. A nil item gives an object whose members are all null.
void DeserializeStruct(const ReadContext& context);
// Every child is an item, whatever its name. This serves the encoded style and the item style.
void DeserializeStructArray(const ReadContext& context);
void DeserializeStructArrayFromSiblings(const ReadContext& context);

}  // namespace vq::soap
