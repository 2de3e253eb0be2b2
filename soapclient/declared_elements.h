// A parameter or a member as a child of the method's or the structure's element.
#pragma once

#include <exception>
#include <string_view>

#include "soapclient/marshal/marshal_context.h"
#include "soapclient/value_declaration.h"
#include "soaplib/exception.h"

namespace vq::soap {

// Adds the value to `parent` under its declared name. With `qualified`, the element lies in `nameSpace` and
// its items get a namespace too.
void SerializeElement(CallScope& scope, const ValueDeclaration& declaration, const HostValueSnapshot& value,
                      soaplib::SOAPParameter& parent, std::string_view nameSpace, bool qualified);

// The first child of `parent` with that local name, or null.
const soaplib::SOAPParameter* FindElement(const soaplib::SOAPParameter& parent, std::u16string_view name);

// `element` is a child of the method's or the structure's element. On failure `value` is not fit to be
// stored.
void DeserializeElement(CallScope& scope, const ValueDeclaration& declaration,
                        const soaplib::SOAPParameter& element, HostValueSnapshot& value);

// The same, but a missing or nil element makes the value null, whatever its type. The nil first of several
// siblings is only a null item.
void DeserializeNullableElement(CallScope& scope, const ValueDeclaration& declaration,
                                const soaplib::SOAPParameter* element, HostValueSnapshot& value);

// Runs `deserialize`, and gives the SOAPException that it threw, if any. Lack of memory says nothing about
// the element, so that exception passes.
template <class Function>
std::exception_ptr CatchConversionError(Function deserialize) {
    try {
        deserialize();
        return nullptr;
    } catch (const soaplib::SOAPMemoryException&) {
        throw;
    } catch (const soaplib::SOAPException&) {
        return std::current_exception();
    }
}

}  // namespace vq::soap
