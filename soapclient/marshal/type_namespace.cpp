/*
 * Copies the namespace into a buffer got from the module state and reads it back up to its first
 * zero unit, or as empty without a buffer.
 */
#include "soapclient/marshal/type_namespace.h"

#include "platform/text.h"
#include "soapclient/module_state.h"

namespace vq::soap {

void SetCurrentTypeNamespace(std::u16string_view nameSpace) {
    if (TypeNamespaceBuffer* buffer = EnsureTypeNamespaceBuffer())
        platform::CopyTruncated(*buffer, nameSpace);
}

std::u16string_view GetCurrentTypeNamespace() {
    const TypeNamespaceBuffer* buffer = FindTypeNamespaceBuffer();
    return buffer != nullptr ? buffer->data() : u"";
}

}  // namespace vq::soap
