#include "standins/vqshr/ledger.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "standins/vqshr/control.h"

namespace vq {

// A pool is only an identity: the books know what belongs to it.
struct HostPool {};

namespace standin {
namespace {

// New blocks hold this, so that code which counts on zeros is found out.
constexpr int kFill = 0xCD;

// More than a 32-bit host could give.
constexpr std::size_t kLargestBlock = std::size_t{1} << 30;

struct Block {
    HostPool* pool;
    std::size_t size;
};

struct Books {
    std::mutex mutex;
    HostPool heap;
    std::unordered_set<const HostPool*> pools{&heap};
    std::unordered_map<const void*, Block> blocks;
    std::vector<std::string> faults;
    std::optional<std::size_t> successesBeforeFailure;
    bool hasFailed = false;

    bool MayAllocate() {
        if (!successesBeforeFailure || (*successesBeforeFailure)-- > 0) return true;
        successesBeforeFailure.reset();
        hasFailed = true;
        return false;
    }

    // The size of a block that the caller wants to give back, or a fault.
    std::optional<std::size_t> SizeOf(const HostPool* pool, const void* block) {
        const auto found = blocks.find(block);
        if (found != blocks.end() && found->second.pool == pool) return found->second.size;
        faults.emplace_back(found == blocks.end() ? "free of a block that is not allocated"
                                                  : "free into the wrong pool");
        return std::nullopt;
    }

    void* Allocate(HostPool* pool, std::size_t size) {
        if (!pools.contains(pool)) {
            faults.emplace_back("allocation from a pool that does not exist");
            return nullptr;
        }
        if (!MayAllocate() || size > kLargestBlock) return nullptr;
        void* block = std::malloc(std::max<std::size_t>(size, 1));
        if (!block) return nullptr;
        blocks.emplace(block, Block{pool, size});
        return std::memset(block, kFill, size);
    }

    void Free(const HostPool* pool, void* block) {
        if (!block || !SizeOf(pool, block)) return;
        blocks.erase(block);
        std::free(block);
    }

    std::size_t Count(const HostPool* pool) const {
        return std::ranges::count(blocks, pool, [](const auto& entry) { return entry.second.pool; });
    }
};

// Never destroyed: modules still free their blocks while the process ends.
Books& TheBooks() {
    static Books& books = *new Books;
    return books;
}

// The books, locked for as long as this lives.
class LockedBooks {
public:
    Books* operator->() const { return &TheBooks(); }

private:
    std::lock_guard<std::mutex> lock_{TheBooks().mutex};
};

}  // namespace

namespace ledger {

HostPool* Heap() {
    return &TheBooks().heap;
}

bool MayAllocate() {
    return LockedBooks()->MayAllocate();
}

void* Allocate(HostPool* pool, std::size_t size) {
    return LockedBooks()->Allocate(pool, size);
}

void Free(HostPool* pool, void* block) {
    LockedBooks()->Free(pool, block);
}

bool Holds(const HostPool* pool, const void* block) {
    const LockedBooks books;
    const auto found = books->blocks.find(block);
    return found != books->blocks.end() && found->second.pool == pool;
}

bool IsLive(const void* block) {
    return LockedBooks()->blocks.contains(block);
}

void ReportFault(std::string fault) {
    LockedBooks()->faults.push_back(std::move(fault));
}

}  // namespace ledger

MemoryPool::MemoryPool() : pool_(new HostPool) {
    LockedBooks()->pools.insert(pool_);
}

MemoryPool::~MemoryPool() {
    const LockedBooks books;
    // The blocks themselves are left to LeakSanitizer, which can say where they came from.
    const auto left =
        std::erase_if(books->blocks, [this](const auto& entry) { return entry.second.pool == pool_; });
    if (left > 0) books->faults.push_back(std::to_string(left) + " block(s) left in a pool");
    books->pools.erase(pool_);
    delete pool_;
}

std::size_t MemoryPool::LiveBlocks() const {
    return LockedBooks()->Count(pool_);
}

std::size_t LiveHeapBlocks() {
    return LockedBooks()->Count(ledger::Heap());
}

std::vector<std::string> TakeFaults() {
    return std::exchange(LockedBooks()->faults, {});
}

void FailAllocationAfter(std::size_t successes) {
    const LockedBooks books;
    books->successesBeforeFailure = successes;
    books->hasFailed = false;
}

bool StopFailingAllocations() {
    const LockedBooks books;
    books->successesBeforeFailure.reset();
    return std::exchange(books->hasFailed, false);
}

}  // namespace standin

using standin::LockedBooks;
using standin::ledger::Heap;

VQ_EXPORT void* VQ_CALL HostMemAlloc(std::size_t size) {
    return HostPoolAlloc(Heap(), size, 0);
}

VQ_EXPORT void VQ_CALL HostMemFree(void* block) {
    HostPoolFree(Heap(), block);
}

VQ_EXPORT void* VQ_CALL HostPoolAlloc(HostPool* pool, std::size_t size, std::uint32_t /*tag*/) {
    return LockedBooks()->Allocate(pool, size);
}

VQ_EXPORT void VQ_CALL HostPoolFree(HostPool* pool, void* block) {
    LockedBooks()->Free(pool, block);
}

}  // namespace vq
