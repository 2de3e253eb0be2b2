#pragma once

#include <string>
#include <string_view>

namespace vq::soap {

// A reserved word of the Velloq language cannot name an instance variable, so the classes that stand for a
// service's structures hold such a member as "ws_" and the word.
class VQCheckReservedWords {
public:
    // The field name for an XML name: always in lower case, and prefixed when it is a reserved word.
    static std::u16string CheckName(std::u16string_view name);
};

}  // namespace vq::soap
