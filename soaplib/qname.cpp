#include "soaplib/qname.h"

namespace soaplib {

SOAPQName::SOAPQName(std::string_view name, std::string_view nameSpace) {
    if (name.empty() && nameSpace.empty()) return;
    texts_ = std::make_shared<const Texts>(Texts{SOAPString(name), SOAPString(nameSpace)});
}

const SOAPQName::Texts& SOAPQName::EmptyTexts() {
    static const Texts kEmpty;
    return kEmpty;
}

}  // namespace soaplib
