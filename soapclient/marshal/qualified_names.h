// The names that the marshalers read and write. Those of the envelope are the SOAP library's business.
#pragma once

#include "soaplib/namespaces.h"
#include "soaplib/qname.h"

namespace vq::soap {

inline const soaplib::SOAPQName kXsiType("type", soaplib::kSchemaInstanceNamespace);
inline const soaplib::SOAPQName kEncodingArray("Array", soaplib::kEncodingNamespace);
inline const soaplib::SOAPQName kEncodingArrayType("arrayType", soaplib::kEncodingNamespace);
inline const soaplib::SOAPQName kEncodingOffset("offset", soaplib::kEncodingNamespace);
inline const soaplib::SOAPQName kEncodingPosition("position", soaplib::kEncodingNamespace);

}  // namespace vq::soap
