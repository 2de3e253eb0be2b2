#pragma once

#include <memory>
#include <string_view>

#include "soaplib/soap_string.h"

namespace soaplib {

// A local name with its namespace, which is empty for an unqualified name.
//
// Copies share their texts, so a copy allocates nothing: build a name once and assign it to every item of
// an array. Any number of threads may read and copy one SOAPQName.
class SOAPQName {
public:
    SOAPQName() = default;
    explicit SOAPQName(std::string_view name, std::string_view nameSpace = {});

    // Replaces both texts. Earlier copies keep the old ones.
    void Set(std::string_view name, std::string_view nameSpace = {}) { *this = SOAPQName(name, nameSpace); }

    const SOAPString& GetName() const { return GetTexts().name; }
    const SOAPString& GetNamespace() const { return GetTexts().nameSpace; }

    bool Is(std::string_view name, std::string_view nameSpace) const {
        return GetName() == name && GetNamespace() == nameSpace;
    }

    bool operator==(const SOAPQName& other) const {
        return texts_ == other.texts_ || Is(other.GetName(), other.GetNamespace());
    }

private:
    struct Texts {
        SOAPString name;
        SOAPString nameSpace;
    };

    static const Texts& EmptyTexts();
    const Texts& GetTexts() const { return texts_ ? *texts_ : EmptyTexts(); }

    std::shared_ptr<const Texts> texts_;
};

}  // namespace soaplib
