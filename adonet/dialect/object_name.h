#pragma once

#include <string>

#include "platform/text.h"

namespace vq::ado {

// A table, a synonym or a procedure. Either part may be empty.
struct ObjectName {
    std::u16string owner;
    std::u16string name;

    bool EqualsIgnoringCase(const ObjectName& other) const {
        return platform::EqualsIgnoringCase(owner, other.owner) &&
               platform::EqualsIgnoringCase(name, other.name);
    }
};

}  // namespace vq::ado
