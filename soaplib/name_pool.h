#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "soaplib/qname.h"
#include "soaplib/xml_parser.h"

namespace soaplib {

// Stores each name of the documents that it reads once; the elements share its texts. Kept from one
// response to the next, it spares a client of many small calls building the same few names each time. One
// thread at a time may use it.
class NamePool {
public:
    // The items of an array repeat a few names, which are quicker compared than hashed.
    const SOAPQName& Share(const XmlName& name) {
        for (const SOAPQName* recent : recent_)
            if (recent != nullptr && recent->Is(name.name, name.nameSpace)) return *recent;
        const SOAPQName& stored = Store(name);
        recent_[misses_++ % recent_.size()] = &stored;
        return stored;
    }

    // Forgets the names when there are many, which a document full of distinct ones leaves behind. Names
    // already given out stay with their elements.
    void Trim() {
        if (names_.size() <= kMostKeptNames) return;
        decltype(names_)().swap(names_);  // Clearing would keep the buckets.
        recent_ = {};
    }

private:
    static constexpr std::size_t kRecentNames = 8;
    static constexpr std::size_t kMostKeptNames = 256;

    const SOAPQName& Store(const XmlName& name) {
        if (const auto known = names_.find(name); known != names_.end()) return known->second;
        const SOAPQName added(name.name, name.nameSpace);
        return names_.emplace(XmlName{added.GetName(), added.GetNamespace()}, added).first->second;
    }

    struct Hash {
        std::size_t operator()(const XmlName& name) const {
            const std::hash<std::string_view> hash;
            return name.nameSpace.empty() ? hash(name.name) : hash(name.name) ^ hash(name.nameSpace) << 1U;
        }
    };

    std::unordered_map<XmlName, SOAPQName, Hash> names_;  // A key views the texts of its own value.
    std::array<const SOAPQName*, kRecentNames> recent_{};
    std::size_t misses_ = 0;
};

}  // namespace soaplib
