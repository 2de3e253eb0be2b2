// Bounds that keep a small response from costing far more time or memory than its size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "soaplib/exception.h"

namespace soaplib {

// Adding an attribute searches those before it.
inline void CheckAttributeCount(std::size_t count) {
    constexpr std::size_t kMost = 256;
    if (count > kMost)
        throw SOAPException::Format("An element of the response has more than %zu attributes", kMost);
}

// A namespace is written once, and copied for every name that lies in it.
inline void CheckNamespace(std::string_view nameSpace) {
    constexpr std::size_t kLongest = 2048;
    if (nameSpace.size() > kLongest)
        throw SOAPException::Format("The response has a namespace of more than %zu bytes", kLongest);
}

// The bytes that writing out a document's prefixes or its references may take: ample for many uses of one
// thing, and soon spent by uses that multiply.
class ExpansionBudget {
public:
    explicit ExpansionBudget(std::size_t documentSize) : left_(kBase + documentSize * kPerDocumentByte) {}

    // False when there is not that much left.
    [[nodiscard]] bool Spend(std::uint64_t bytes) {
        if (bytes > left_) return false;
        left_ -= bytes;
        return true;
    }

private:
    static constexpr std::uint64_t kBase = std::uint64_t{64} << 20;
    static constexpr std::uint64_t kPerDocumentByte = 32;

    std::uint64_t left_;
};

}  // namespace soaplib
