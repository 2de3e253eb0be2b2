// A client of the server's repository.
#pragma once

#include <memory>
#include <span>
#include <utility>

#include "sdk/orb_client.h"

namespace vq::kst {

// Thrown for a call of the ORB that fails.
struct CorbaSystemException {
    KstStatus status;
};

// Thrown when the repository has no such entity.
struct LookupError {};

// Owns what one lookup answered.
class LookupReply {
public:
    explicit LookupReply(const KstLookupReply& reply) : reply_(reply) {}
    LookupReply(LookupReply&& other) noexcept : reply_(std::exchange(other.reply_, {})) {}
    ~LookupReply();

    std::span<const KstProperty> Properties() const { return {reply_.properties, reply_.length}; }

private:
    KstLookupReply reply_;
};

class Repository {
public:
    // Finds the repository through the ORB.
    Repository();

    // Tries again while the failure is a transient one.
    LookupReply Lookup(const char* kind, const char* name) const;

private:
    struct ReferenceDeleter {
        void operator()(KstObjectRef* reference) const { delete_KstObjectRef(reference); }
    };

    std::unique_ptr<KstObjectRef, ReferenceDeleter> object_;
    std::unique_ptr<KstObjectRef, ReferenceDeleter> repository_;
};

}  // namespace vq::kst
