// SOAP-encoded arrays: the element names the type and the number of its items, which carry no type
// themselves.
#pragma once

#include <cstdint>

#include "soapclient/marshal/marshal_context.h"
#include "soapclient/marshal/xsd_type_table.h"

namespace vq::soap {

// A null array is written as an empty one.
void SerializeArrayAsSoapArray(const XsdType& type, const WriteContext& context);
void DeserializeArrayFromSoapArray(const XsdType& type, const ReadContext& context);

// Marks the context's element as an array of `length` items of `itemType`, and gives the name for its
// children.
soaplib::SOAPQName BeginSoapArray(const WriteContext& context, const soaplib::SOAPQName& itemType,
                                  std::int32_t length);

}  // namespace vq::soap
