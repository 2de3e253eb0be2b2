/*
 * Implements a reference-counted collection of objects and the enumerator that walks it. Both get
 * their counting from one base, start with a single reference that belongs to whoever created
 * them, and delete themselves on the last Release. Each stored pointer holds a reference of its
 * own. Enumerate copies the list, so a later Add or Remove does not disturb a walk under way.
 */
#include <algorithm>
#include <vector>

#include "sdk/host_collection.h"
#include "sdk/host_memory.h"
#include "standins/vqshr/ledger.h"

namespace vq {
namespace {

// Adds the reference that the returned pointer will hold, so the caller keeps its own.
ComPtr<Unknown> Share(Unknown* item) {
    item->AddRef();
    return ComPtr<Unknown>(item);
}

template <typename Self, typename Interface>
class Counted : public Interface, public HostAllocated {
public:
    HRESULT VQ_CALL QueryInterface(const Guid& /*id*/, void** object) override {
        *object = nullptr;
        return kNoInterface;
    }

    std::uint32_t VQ_CALL AddRef() override { return ++references_; }

    std::uint32_t VQ_CALL Release() override {
        const std::uint32_t left = --references_;
        // The cast to Self makes delete run the destructor of the concrete class, without needing
        // a virtual one in the interface.
        if (left == 0) delete static_cast<Self*>(this);
        return left;
    }

private:
    std::uint32_t references_ = 1;
};

class Enumerator final : public Counted<Enumerator, HostEnumerator> {
public:
    explicit Enumerator(const std::vector<ComPtr<Unknown>>& items) {
        for (const ComPtr<Unknown>& item : items) items_.push_back(Share(item.get()));
    }

    HRESULT VQ_CALL Next(std::uint32_t count, Unknown** items, std::uint32_t* fetched) override {
        // release() passes the enumerator's reference to the caller, who must release the item.
        // With three items and a count of 2, the first call gives two and kOk, the second gives
        // one and kFalse.
        for (*fetched = 0; *fetched < count && next_ < items_.size(); ++*fetched)
            items[*fetched] = items_[next_++].release();
        return *fetched == count ? kOk : kFalse;
    }

private:
    std::vector<ComPtr<Unknown>> items_;
    std::size_t next_ = 0;
};

class Collection final : public Counted<Collection, HostCollection> {
public:
    HRESULT VQ_CALL Add(Unknown* item) override {
        // The vector's memory is not on the ledger, so the ledger is asked here to let an ordered
        // failure strike Add too.
        if (!standin::ledger::MayAllocate()) return kOutOfMemory;
        items_.push_back(Share(item));
        return kOk;
    }

    HRESULT VQ_CALL Remove(Unknown* item) override {
        // Compares addresses and removes the first match, so an item added twice stays in once.
        const auto found = std::ranges::find(items_, item, &ComPtr<Unknown>::get);
        if (found == items_.end()) return kInvalidArgument;
        items_.erase(found);
        return kOk;
    }

    HRESULT VQ_CALL Enumerate(HostEnumerator** enumerator) override {
        *enumerator = new (std::nothrow) Enumerator(items_);
        return *enumerator ? kOk : kOutOfMemory;
    }

    HRESULT VQ_CALL Count(std::uint32_t* count) override {
        *count = static_cast<std::uint32_t>(items_.size());
        return kOk;
    }

private:
    std::vector<ComPtr<Unknown>> items_;
};

}  // namespace

VQ_EXPORT HRESULT VQ_CALL HostCreateCollection(HostCollection** out) {
    *out = new (std::nothrow) Collection;
    return *out ? kOk : kOutOfMemory;
}

}  // namespace vq
