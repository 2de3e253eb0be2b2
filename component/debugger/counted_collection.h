#pragma once

#include <cstdint>
#include <utility>

#include "platform/unknown.h"
#include "sdk/host_collection.h"
#include "sdk/shared_services.h"

namespace vq::kst {

// A collection of the runtime whose items are all of one type. It holds a reference to each. Results are the
// collection's own. One thread at a time may use it.
template <typename Item>
class CountedCollection {
public:
    // `found` is the first item that `matches`, or null. Finding none is not a failure.
    HRESULT Find(auto matches, ComPtr<Item>& found) {
        found.reset();
        if (!collection_) return kOk;

        std::uint32_t count = 0;
        HostEnumerator* created = nullptr;
        HRESULT result = collection_->Count(&count);
        if (Succeeded(result)) result = collection_->Enumerate(&created);
        const ComPtr<HostEnumerator> enumerator(created);

        for (std::uint32_t index = 0; index < count && Succeeded(result) && !found; ++index) {
            Unknown* next = nullptr;
            std::uint32_t fetched = 0;
            result = enumerator->Next(1, &next, &fetched);
            if (ComPtr<Item> item{static_cast<Item*>(next)}; item && matches(*item)) found = std::move(item);
        }
        return result;
    }

    // A null `item` is one that could not be allocated.
    HRESULT Add(const ComPtr<Item>& item) {
        if (!item) return kOutOfMemory;
        if (!collection_) {
            HostCollection* created = nullptr;
            if (const HRESULT result = HostCreateCollection(&created); Failed(result)) return result;
            collection_.reset(created);
        }
        return collection_->Add(item.get());
    }

    // `item` is one that `Find` gave.
    HRESULT Remove(Item& item) { return collection_->Remove(&item); }

private:
    ComPtr<HostCollection> collection_;  // Made for the first item.
};

}  // namespace vq::kst
