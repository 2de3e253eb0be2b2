#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "soaplib/parameter.h"
#include "soaplib/response_limits.h"

namespace soaplib {

inline constexpr std::string_view kReferenceAttribute = "href";

// The multi-reference values of a SOAP-encoded message: an empty element with href="#x" stands for the
// element with id="x". Any other href is ordinary data, as is an id that nothing refers to.
class References {
public:
    // The tree must stay as it is while this object is used. Expansion may take memory in proportion to the
    // size of the document that the tree was read from.
    References(const SOAPParameter& root, std::size_t documentSize);

    bool IsReferredTo(const SOAPParameter& element) const;

    // A copy of the element with every reference replaced by its value. Throws SOAPException for a reference
    // to no element or to several, for a cycle, and for a result that is too deep or too large.
    SOAPParameter Expand(const SOAPParameter& element);

private:
    struct Target {
        const SOAPParameter* element = nullptr;
        std::size_t definitions = 0;
        bool isReferredTo = false;
        bool isBeingExpanded = false;
    };

    void Index(const SOAPParameter& element);
    void CopyValue(const SOAPParameter& source, SOAPParameter& copy, std::size_t depth);
    void CopyReferredValue(std::string_view id, SOAPParameter& copy, std::size_t depth);
    void Charge(std::uint64_t bytes);

    std::unordered_map<std::string_view, Target> targets_;
    ExpansionBudget budget_;
};

}  // namespace soaplib
